// The real tamblo binary with the simulated mouse, on a private X server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/EvdevNodes.h"
#include "e2e/DriverHarness.h"
#include "e2e/EvdevKeyWatcher.h"
#include "e2e/XDesk.h"
#include "platform/input/UinputSink.h"
#include "ui/mainwindow/ProgramIcon.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo::e2e {
namespace {

using ::testing::Contains;
using ::testing::Not;

const QString BIN_DIR = QStringLiteral(TAMBLO_BIN_DIR);
constexpr int QUIET_MS = 1500;  // how long a key that should not come is waited for

// A second configuration unlike the first: other DPI steps and level, another LED mode.
constexpr const char* CONFIG2 = R"(
[Config2]
K1=1
K2=3
K3=2
K4=5
K5=4
K6=6
DPI_LEVEL=2
WHEEL_STATUS=1
MACRO_MODE2=0
DPI_SET1=3
DPI_SET_EN1=1
DPI_SET2=4
DPI_SET_EN2=1
DPI_SET3=0
DPI_SET_EN3=1
DPI_SET4=1
DPI_SET_EN4=1
LED_STATUS=2
DPI_SPEED=9
)";

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The lines of one section of an INI text, its header included, as they are.
QByteArray Section(const QByteArray& text, const QByteArray& name) {
  const qsizetype start = text.indexOf("[" + name + "]");
  if (start < 0) return {};
  const qsizetype end = text.indexOf("\n[", start);
  return text.mid(start, end < 0 ? -1 : end - start);
}

// Region `index` of a layout file's BUTTONPOS section: "name,x,y,width,height,label,".
std::optional<QRect> LayoutRegionOf(const Installation& install, const QString& layoutFile, int index) {
  bool inside = false;
  for (const QByteArray& raw : install.read(layoutFile).split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) inside = line == "[BUTTONPOS]";
    if (!inside || !line.startsWith(QByteArray::number(index) + "=")) continue;
    const QList<QByteArray> fields = line.mid(line.indexOf('=') + 1).split(',');
    if (fields.size() < 5) return std::nullopt;
    return QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
  }
  return std::nullopt;
}

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(QFile::exists(BIN_DIR + "/tamblo")) << "build the tamblo target";
    ASSERT_TRUE(QFile::exists(BIN_DIR + "/ostrel-sim")) << "build the ostrel-sim target";
    ASSERT_TRUE(install.ok);
  }
  void StartBoth() { ASSERT_EQ(e2e::StartBoth(install, sim, driver), ""); }
  // A click in the middle of one of the main window's regions.
  void ClickRegion(int index) {
    const auto window = FindWindow(WINDOW_TITLE);
    const auto region = LayoutRegionOf(install, "skins/skin_main.ini", index);
    ASSERT_TRUE(window && region) << index;
    Click(window->x + region->center().x(), window->y + region->center().y());
  }

  Installation install;
  std::unique_ptr<Simulator> sim;
  std::unique_ptr<Driver> driver;
};

TEST_F(EndToEndTest, RunClickThenAHandedBackButtonTypesItsShortcutAndUnplugEndsTheProgram) {
  // With /dev/uinput writable the program types through the kernel, which a private X server does
  // not read: the keys are then read from the evdev node of the program's virtual keyboard.
  const bool viaUinput = ::access(UINPUT_PATH, W_OK) == 0;
  const std::vector<std::string> keyboardsBefore =
      viaUinput ? test::findInputsByName(UINPUT_KEYBOARD_NAME) : std::vector<std::string>{};
  StartBoth();
  std::function<std::vector<std::string>(int)> take;
  std::unique_ptr<KeyWatcher> xKeys;
  std::unique_ptr<EvdevKeyWatcher> evdevKeys;
  if (viaUinput) {
    std::string failure;
    evdevKeys = EvdevKeyWatcher::open(UINPUT_KEYBOARD_NAME, keyboardsBefore, STARTUP_TIMEOUT_MS, failure);
    ASSERT_TRUE(evdevKeys) << UINPUT_PATH << " is writable, so the program types through it, and its keys "
                           << "can be checked only on its virtual keyboard: " << failure;
    take = [&](int waitMs) { return evdevKeys->take(waitMs); };
  } else {
    xKeys = std::make_unique<KeyWatcher>();
    ASSERT_TRUE(xKeys->grabbed());
    take = [&](int waitMs) { return xKeys->take(waitMs); };
  }

  // The program waits for the run click: a press does nothing yet.
  sim->send("press 6");
  EXPECT_THAT(take(QUIET_MS), Not(Contains("down c")));
  sim->send("release");  // the run click

  sim->send("press 6");
  std::vector<std::string> typed;
  for (int i = 0; i < 20 && std::count(typed.begin(), typed.end(), "up c") == 0; ++i) {
    auto more = take(500);
    typed.insert(typed.end(), more.begin(), more.end());
  }
  sim->send("release");
  EXPECT_THAT(typed, Contains("down Control_L"));
  EXPECT_THAT(typed, Contains("down c"));
  EXPECT_THAT(typed, Contains("up c"));

  sim->send("unplug");
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS)) << "unplugging the mouse ends the program";
  EXPECT_EQ(driver->process.exitCode(), 0);
  for (const std::string& l : sim->lines(500)) EXPECT_EQ(l.rfind("feature 07 20", 0), std::string::npos) << l;
}

TEST_F(EndToEndTest, ClosingTheWindowRunsTheCloseProcedure) {
  StartBoth();
  auto window = FindWindow(WINDOW_TITLE);
  ASSERT_TRUE(window.has_value());
  ASSERT_TRUE(CloseWindow(window->id));
  EXPECT_EQ(sim->line(), "feature 07 20 00 00 00 00 00 00") << "the mouse is told the program ends";
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  EXPECT_EQ(driver->process.exitCode(), 0);
}

TEST_F(EndToEndTest, TheWindowOffersTheProgramIconOnceItIsUp) {
  StartBoth();
  const auto window = FindWindow(WINDOW_TITLE);
  ASSERT_TRUE(window.has_value());
  // Drawn after the first frame: it may arrive a moment after the window.
  const int largest = std::end(PROGRAM_ICON_SIZES)[-1];
  EXPECT_TRUE(WaitUntil([&] { return WindowIconWidth(window->id) == largest; }));
}

TEST_F(EndToEndTest, AbsentMouseIsReportedThenTheProgramEnds) {
  QFile::remove(install.path("config.ini"));  // and the settings file is written all the same
  driver = std::make_unique<Driver>(install);
  auto box = WaitForWindow(WINDOW_TITLE);
  ASSERT_TRUE(box.has_value()) << "the message carries the program's title as caption";
  EXPECT_TRUE(driver->process.state() != QProcess::NotRunning);
  ASSERT_TRUE(CloseWindow(box->id));
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  EXPECT_EQ(driver->process.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(install.path("config.ini")));
}

// Without its mouse the program ends, and the desktop keeps the neutral pointer speed the close
// procedure sets, not the configured one (7: X acceleration 7/5; neutral 10: 2).
TEST_F(EndToEndTest, AbsentMouseLeavesThePointerSpeedNeutral) {
  QFile config(install.path("config.ini"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
  config.write(QByteArray(TEST_CONFIG).replace("DPI_SPEED=10", "DPI_SPEED=7"));
  config.close();
  driver = std::make_unique<Driver>(install);
  auto box = WaitForWindow(WINDOW_TITLE);
  ASSERT_TRUE(box.has_value());
  ASSERT_TRUE(CloseWindow(box->id));
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  EXPECT_DOUBLE_EQ(PointerAcceleration(), 2.0);
}

TEST_F(EndToEndTest, SecondStartShowsTheFirstAndEnds) {
  StartBoth();
  Driver second(install);
  ASSERT_TRUE(second.process.waitForFinished(STARTUP_TIMEOUT_MS));
  EXPECT_EQ(second.process.exitCode(), 0);
  EXPECT_THAT(sim->lines(500), Not(Contains("feature 07 10 01 01 00 00 00 00")))
      << "the second start sent nothing";
  EXPECT_NE(driver->process.state(), QProcess::NotRunning);
}

// 配置2 looked at, the changes discarded with ×, the window brought back, 应用: the mouse gets
// configuration 1 again, which it had, and configuration 2 keeps every byte.
TEST_F(EndToEndTest, ApplyAfterDiscardingAChosenConfigurationLeavesItUntouched) {
  ASSERT_TRUE(WriteAll(install.path("config.ini"), QByteArray(TEST_CONFIG) + CONFIG2));
  StartBoth();
  ASSERT_TRUE(WaitForStartupSave(install));
  const QByteArray config2 = Section(install.read("config.ini"), "Config2");
  ASSERT_FALSE(config2.isEmpty());

  ClickRegion(REGION_FIRST_CONFIG + 1);
  ClickRegion(REGION_CLOSE);
  {
    Driver second(install);  // brings the window back
    ASSERT_TRUE(second.process.waitForFinished(STARTUP_TIMEOUT_MS));
  }
  ASSERT_TRUE(WaitForWindow(WINDOW_TITLE).has_value());
  ClickRegion(REGION_APPLY);
  std::vector<std::string> reports;
  for (size_t i = 0; i < START_REPORTS.size(); ++i) reports.push_back(sim->line());
  EXPECT_EQ(reports, START_REPORTS) << "configuration 1 at the DPI level the mouse had";

  // Closing waits for the apply to finish its saving.
  ASSERT_TRUE(CloseWindow(FindWindow(WINDOW_TITLE)->id));
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  const QByteArray after = install.read("config.ini");
  EXPECT_EQ(Section(after, "Config2"), config2);
  EXPECT_TRUE(after.contains("CurConfig=1"));
}

// A layout file that is there but holds nothing usable stops the start like a missing one: a
// message with the program's title (and the file's path), and the program ends when it is read.
TEST_F(EndToEndTest, AnEmptyLayoutFileIsReportedAndTheProgramEnds) {
  ASSERT_TRUE(WriteAll(install.path("skins/skin_color.ini"), QByteArray()));
  driver = std::make_unique<Driver>(install);
  auto box = WaitForWindow(WINDOW_TITLE);
  ASSERT_TRUE(box.has_value());
  ASSERT_TRUE(CloseWindow(box->id));
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  EXPECT_EQ(driver->process.exitCode(), 0);
}

// A mask of another size than the page picture does not resize the window.
TEST_F(EndToEndTest, TheWindowKeepsItsPicturesSizeWhateverTheMasks) {
  QImage mask(37, 23, QImage::Format_RGB32);
  mask.fill(Qt::black);
  ASSERT_TRUE(mask.save(install.path("skins/main_mask.jpg"), "BMP"));  // decoded by its content
  const QSize picture = QImage(install.path("skins/main_normal.jpg")).size();
  ASSERT_FALSE(picture.isEmpty());
  StartBoth();
  const auto window = FindWindow(WINDOW_TITLE);
  ASSERT_TRUE(window.has_value());
  EXPECT_EQ(QSize(window->width, window->height), picture);
}

class SettingsFileTest : public EndToEndTest {
 protected:
  // Starts the program on config.ini holding bytes; the reports of its first apply come back.
  std::vector<std::string> startWith(const QByteArray& bytes) {
    EXPECT_TRUE(WriteAll(install.path("config.ini"), bytes));
    sim = std::make_unique<Simulator>(install);
    EXPECT_TRUE(sim->process.waitForStarted(5000));
    driver = std::make_unique<Driver>(install);
    EXPECT_EQ(sim->line(), "attached");
    std::vector<std::string> reports;
    for (size_t i = 0; i < START_REPORTS.size(); ++i) reports.push_back(sim->line());
    EXPECT_TRUE(WaitForWindow(WINDOW_TITLE).has_value());
    return reports;
  }
  // Closes the window; the program ends once its saves are written.
  void close() {
    const auto window = FindWindow(WINDOW_TITLE);
    ASSERT_TRUE(window.has_value());
    ASSERT_TRUE(CloseWindow(window->id));
    ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
    sim.reset();
  }
};

// A damaged config.ini starts the mouse with the built-in defaults, the left click included (never
// 07 10 01 00), and the user's other sections stay as they were.
TEST_F(SettingsFileTest, DamagedSettingsFilesStartWithTheDefaultsAndKeepTheOtherSections) {
  const QByteArray config2 = "[Config2]\r\nK1=1\r\nK6=41\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
    const char* current;  // the section the defaults are saved into
  } cases[] = {
      {"empty", "", "[Config1]"},
      {"binary garbage", QByteArray("\x00\xff\x13\x37\x80\n\x01\xfe", 8), "[Config1]"},
      {"CurConfig=99", "[Init]\r\nCurConfig=99\r\n" + config2, "[Config1]"},
      {"CurConfig=-5", "[Init]\r\nCurConfig=-5\r\n" + config2, "[Config1]"},
      {"no CurConfig", "[Init]\r\n" + config2, "[Config1]"},
      {"a missing section", "[Init]\r\nCurConfig=4\r\n" + config2, "[Config4]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(startWith(c.bytes), START_REPORTS);
    close();
    const QByteArray after = install.read("config.ini");
    EXPECT_TRUE(after.contains(c.current)) << after.toStdString();
    if (c.bytes.contains("[Config2]")) {
      EXPECT_TRUE(after.contains(config2));
    }
  }
}

QByteArray Utf16LeWithoutBom(const QByteArray& ascii) {
  QByteArray wide;
  for (char c : ascii) wide.append(c).append('\0');
  return wide;
}

// Some Windows tools save UTF-16 without a byte-order mark: read as such, written back as such.
TEST_F(SettingsFileTest, AUtf16FileWithoutAByteOrderMarkIsReadAndStaysUtf16) {
  QByteArray config = QByteArray(TEST_CONFIG).replace("\n", "\r\n");
  EXPECT_EQ(startWith(Utf16LeWithoutBom(config)), START_REPORTS) << "K6=31 read: button 6 handed back";
  close();
  const QByteArray after = install.read("config.ini");
  EXPECT_TRUE(after.startsWith(Utf16LeWithoutBom("[Init]\r\nCurConfig=1\r\n")));
  EXPECT_TRUE(after.contains(Utf16LeWithoutBom("[Config6]\r\nK1=1\r\n")));
  EXPECT_FALSE(after.contains("[Config6]")) << "no 8-bit text in the UTF-16 file";
}

// A very large settings file (two 10 MB lines) is read once per operation: the program starts and
// keeps the user's lines.
TEST_F(SettingsFileTest, AHugeSettingsFileStartsTheProgramAndIsKept) {
  const QByteArray line = "Note=" + QByteArray(10 << 20, 'x') + "\n";
  EXPECT_EQ(startWith(QByteArray(TEST_CONFIG) + "[Notes]\n" + line + line), START_REPORTS);
  close();
  const QByteArray after = install.read("config.ini");
  EXPECT_EQ(after.count(line), 2);
  EXPECT_TRUE(after.contains("[Config6]"));
}

// 恢复默认 keeps the files it replaces beside them, with their old bytes.
TEST_F(SettingsFileTest, FactoryResetKeepsThePreviousFilesAsBackups) {
  EXPECT_EQ(startWith(TEST_CONFIG), START_REPORTS);
  ASSERT_TRUE(WaitForStartupSave(install));
  const QByteArray config = install.read("config.ini");
  const QByteArray macros = install.read("Macro.dat");
  ClickRegion(REGION_RESET);
  std::vector<std::string> reports;
  for (size_t i = 0; i < START_REPORTS.size(); ++i) reports.push_back(sim->line());
  EXPECT_EQ(reports.front(), "feature 07 10 01 01 00 00 00 00") << "the reset applies the defaults";
  for (int i = 0; i < 100 && !QFile::exists(install.path("Macro.dat.bak")); ++i) QThread::msleep(100);
  EXPECT_EQ(install.read("config.ini.bak"), config);
  EXPECT_EQ(install.read("Macro.dat.bak"), macros);
}

class MacroImportTest : public SettingsFileTest {
 protected:
  void clickAdvancedRegion(int index) {
    const auto window = FindWindow(WINDOW_TITLE);
    const auto region = LayoutRegionOf(install, "skins/skin_advance.ini", index);
    ASSERT_TRUE(window && region) << index;
    Click(window->x + region->center().x(), window->y + region->center().y());
  }
  // 高级设置, 导入宏, then the file's path typed into the open dialog.
  void importMacros(const QString& file) {
    ClickRegion(REGION_TAB_ADVANCED);
    QThread::msleep(300);
    clickAdvancedRegion(0);  // 导入宏
    std::optional<WindowGeometry> dialog;
    for (int i = 0; i < 100 && !dialog; ++i, QThread::msleep(100)) {
      dialog = FindWindow("Open");
      if (!dialog) dialog = FindWindow("打开");
    }
    ASSERT_TRUE(dialog.has_value()) << "the open dialog";
    MoveTo(dialog->x + dialog->width / 2, dialog->y + dialog->height / 2);
    QThread::msleep(200);
    TypeText(file.toStdString(), true);
  }
  // Waits until the macro file's backup exists, or waitMs.
  bool backupAppears(int waitMs) {
    for (int i = 0; i < waitMs / 100; ++i, QThread::msleep(100))
      if (QFile::exists(install.path("Macro.dat.bak"))) return true;
    return false;
  }
};

// An import replaces the user's macros only with a macro file's, and keeps the replaced file as
// Macro.dat.bak; a file whose macroNum is empty, not a number or negative is refused, and the
// macros and Macro.dat stay as they were.
TEST_F(MacroImportTest, OnlyAMacroCountImportsAndTheReplacedFileIsKept) {
  const QString chosen = install.path("chosen.dat");
  const QByteArray before = install.read("Macro.dat");
  ASSERT_TRUE(WriteAll(chosen, "[Macros]\r\nmacroNum=0\r\n"));
  startWith(TEST_CONFIG);
  importMacros(chosen);
  ASSERT_TRUE(backupAppears(STARTUP_TIMEOUT_MS)) << "an accepted import keeps the file it replaces";
  EXPECT_EQ(install.read("Macro.dat.bak"), before);
  driver.reset();
  sim.reset();

  for (const char* bad : {"macroNum=", "macroNum=xx", "macroNum=-1"}) {
    SCOPED_TRACE(bad);
    ASSERT_TRUE(WriteAll(install.path("Macro.dat"), before));
    QFile::remove(install.path("Macro.dat.bak"));
    ASSERT_TRUE(WriteAll(chosen, QByteArray("[Macros]\r\n") + bad + "\r\n"));
    startWith(TEST_CONFIG);
    importMacros(chosen);
    EXPECT_FALSE(backupAppears(QUIET_MS));
    EXPECT_EQ(install.read("Macro.dat"), before);
    driver.reset();
    sim.reset();
  }
}

}  // namespace
}  // namespace tamblo::e2e
