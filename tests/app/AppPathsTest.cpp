// Where the files live: the decision between a portable folder and an installation, and the
// first start of an installation.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/AppPaths.h"

namespace tamblo {
namespace {

TEST(PathDecisionTest, PortableFolderOrInstallation) {
  struct Case {
    const char* what;
    PathFacts facts;
    PathMode mode;
    const char* skinDir;
    const char* configPath;
    const char* macroPath;
    const char* dialogFolder;
  };
  const Case cases[] = {
      {"writable config.ini beside the program wins, even with an installation beside it",
       {"/opt/t/bin/tamblo", "/home/u", "", "", true, true},
       PathMode::Portable,
       "/opt/t/bin/skins",
       "/opt/t/bin/config.ini",
       "/opt/t/bin/Macro.dat",
       "/opt/t/bin"},
      {"a copied folder without its config.ini stays portable",
       {"/home/u/tamblo/tamblo", "/home/u", "", "", false, false},
       PathMode::Portable,
       "/home/u/tamblo/skins",
       "/home/u/tamblo/config.ini",
       "/home/u/tamblo/Macro.dat",
       "/home/u/tamblo"},
      {"installed: XDG defaults under home",
       {"/usr/bin/tamblo", "/home/u", "", "", false, true},
       PathMode::Installed,
       "/usr/share/tamblo/skins",
       "/home/u/.config/tamblo/config.ini",
       "/home/u/.local/share/tamblo/Macro.dat",
       "/home/u"},
      {"installed: XDG folders as set",
       {"/usr/local/bin/tamblo", "/home/u", "/cfg", "/data", false, true},
       PathMode::Installed,
       "/usr/local/share/tamblo/skins",
       "/cfg/tamblo/config.ini",
       "/data/tamblo/Macro.dat",
       "/home/u"},
      {"installed: relative XDG folders are ignored",
       {"/usr/bin/tamblo", "/home/u", "cfg", "data", false, true},
       PathMode::Installed,
       "/usr/share/tamblo/skins",
       "/home/u/.config/tamblo/config.ini",
       "/home/u/.local/share/tamblo/Macro.dat",
       "/home/u"},
      {"installed: a read-only portable config.ini is not the user's file",
       {"/opt/t/bin/tamblo", "/root", "", "", false, true},
       PathMode::Installed,
       "/opt/t/share/tamblo/skins",
       "/root/.config/tamblo/config.ini",
       "/root/.local/share/tamblo/Macro.dat",
       "/root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AppPaths p = DecidePaths(c.facts);
    EXPECT_EQ(p.mode, c.mode);
    EXPECT_EQ(p.skinDir, c.skinDir);
    EXPECT_EQ(p.configPath, c.configPath);
    EXPECT_EQ(p.macroPath, c.macroPath);
    EXPECT_EQ(p.dialogFolder, c.dialogFolder);
    EXPECT_EQ(p.programName, "tamblo");
  }
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

struct Installation {
  Installation() {
    QDir().mkpath(dir.path() + "/skins");
    Write(dir.path() + "/skins/config.ini", "[Init]\nCurConfig=1\n");
    Write(dir.path() + "/skins/defMacro.dat", "[Macro]\nmacroNum=0\n");
    paths.mode = PathMode::Installed;
    paths.skinDir = (dir.path() + "/skins").toStdString();
    paths.configPath = (dir.path() + "/home/.config/tamblo/config.ini").toStdString();
    paths.macroPath = (dir.path() + "/home/.local/share/tamblo/Macro.dat").toStdString();
  }
  QString config() const { return QString::fromStdString(paths.configPath); }
  QString macros() const { return QString::fromStdString(paths.macroPath); }
  QTemporaryDir dir;
  AppPaths paths;
};

TEST(SeedUserFilesTest, FirstStartCopiesTheDefaultsAndLaterStartsKeepTheUsersFiles) {
  Installation install;
  EXPECT_TRUE(SeedUserFiles(install.paths).empty());
  EXPECT_EQ(ReadAll(install.config()), "[Init]\nCurConfig=1\n");
  EXPECT_EQ(ReadAll(install.macros()), "[Macro]\nmacroNum=0\n");

  Write(install.config(), "[Init]\nCurConfig=3\n");
  QFile::remove(install.macros());
  EXPECT_TRUE(SeedUserFiles(install.paths).empty());
  EXPECT_EQ(ReadAll(install.config()), "[Init]\nCurConfig=3\n")
      << "the user's settings are never overwritten";
  EXPECT_EQ(ReadAll(install.macros()), "[Macro]\nmacroNum=0\n") << "a deleted file comes back as the default";
}

TEST(SeedUserFilesTest, AFolderThatCannotBeMadeIsReportedByPath) {
  Installation install;
  // A file where the config folder should be: creating it fails, also for root.
  QDir().mkpath(install.dir.path() + "/home");
  Write(install.dir.path() + "/home/.config", "not a folder");
  const std::vector<std::string> failures = SeedUserFiles(install.paths);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind(install.paths.configPath + ": ", 0), 0u) << failures[0];
  EXPECT_EQ(ReadAll(install.macros()), "[Macro]\nmacroNum=0\n") << "the other file is still seeded";
}

TEST(SeedUserFilesTest, PortableFolderIsLeftAlone) {
  Installation install;
  install.paths.mode = PathMode::Portable;
  EXPECT_TRUE(SeedUserFiles(install.paths).empty());
  EXPECT_FALSE(QFile::exists(install.config()));
}

}  // namespace
}  // namespace tamblo
