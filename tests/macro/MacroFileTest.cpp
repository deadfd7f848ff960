#include "macro/MacroFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ini/TempDir.h"
#include "macro/MacroSamples.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

using test::NamedRecord;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class MacroFileTest : public ::testing::Test {
 protected:
  MessageSink sink() {
    return [this](std::string_view text) { messages.emplace_back(text); };
  }
  MacroTable tableOf(int count) {
    MacroTable table;
    table.macroCount = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i)
      table.macros[i] = NamedRecord(u"m" + std::u16string(1, u'0' + i), 100 + i);
    return table;
  }

  TempDir dir;
  std::string path = dir.file("Macro.dat");
  std::vector<std::string> messages;
};

TEST_F(MacroFileTest, MacroCountsFromTheFile) {
  const struct {
    const char* file;
    int count;
    int current;
  } cases[] = {
      {"[Macros]\nmacroNum=0\n", 0, 0},
      {"[Other]\nmacroNum=3\n", 0, 0},
      {"[Macros]\nmacroNum=3\n", 3, 2},
      {"[Macros]\nmacroNum=123\n", 12, 11},  // two characters are read: 12
      {"[Macros]\nmacroNum=13\n", 12, 11},   // more than the table holds
      {"[Macros]\nmacroNum=-5\n", 0, 0},
      {"[Macros]\nmacroNum=x\n", 0, 0},
      {"[macros]\nMACRONUM= 1\n", 1, 0},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.file);
    MacroTable table = tableOf(5);
    table.currentMacro = 4;
    LoadMacros(table, path, sink());
    EXPECT_EQ(table.macroCount, c.count) << c.file;
    EXPECT_EQ(table.currentMacro, c.current) << c.file;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MacroFileTest, AMissingFileSaysSoAndLeavesAnEmptyTable) {
  MacroTable table = tableOf(3);
  const MacroRecord slot0 = table.macros[0];
  LoadMacros(table, path, sink());
  EXPECT_EQ(messages, std::vector<std::string>{"找不到配置文件"});
  EXPECT_EQ(table.macroCount, 0);
  EXPECT_EQ(table.currentMacro, 0);
  EXPECT_EQ(table.macros[0], slot0);  // slot bytes are not cleared
}

TEST_F(MacroFileTest, TwelveMacrosRoundTripByteForByte) {
  const MacroTable saved = tableOf(12);
  SaveMacros(saved, path);
  MacroTable loaded;
  LoadMacros(loaded, path, sink());
  EXPECT_EQ(loaded.macroCount, 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(loaded.macros[i], saved.macros[i]) << i;
  EXPECT_EQ(loaded.macros[12], MacroRecord{});
}

TEST_F(MacroFileTest, SavingFewerMacrosLeavesTheKeysOfHigherIndexes) {
  SaveMacros(tableOf(5), path);
  const std::string key4 = IniFile::read(path, "Macros", "4", 3193);
  MacroTable two = tableOf(2);
  two.macros[0] = NamedRecord(u"changed", 7);
  SaveMacros(two, path);

  EXPECT_EQ(IniFile::read(path, "Macros", "macroNum", 3), "2");
  EXPECT_EQ(IniFile::read(path, "Macros", "4", 3193), key4);
  MacroTable loaded;
  LoadMacros(loaded, path, sink());
  EXPECT_EQ(loaded.macroCount, 2);
  EXPECT_EQ(loaded.macros[0], two.macros[0]);
  EXPECT_EQ(loaded.macros[2], MacroRecord{});
}

TEST_F(MacroFileTest, ANewFileHoldsTheCountThenOneKeyPerMacro) {
  MacroTable table;
  table.macroCount = 1;
  SaveMacros(table, path);
  EXPECT_EQ(ReadBytes(path), "[Macros]\r\nmacroNum=1\r\n0=" + std::string(3192, '0') + "\r\n");
}

// An import is saved at once: whatever the chosen file is, the user's macros are replaced only by
// the macros of a macro file, even an empty one.
TEST_F(MacroFileTest, ImportReplacesAndSavesOnlyFromAMacroFile) {
  const std::string chosen = dir.file("chosen.dat");
  const struct {
    const char* name;
    std::function<void()> make;
    int count;  // after the import; 3 when refused
    const char* message;
  } cases[] = {
      {"macro file", [&] { SaveMacros(tableOf(2), chosen); }, 2, nullptr},
      {"empty macro file", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=0\n"); }, 0, nullptr},
      {"missing", [] {}, 3, "找不到配置文件"},
      {"a folder", [&] { std::filesystem::create_directory(chosen); }, 3, "找不到配置文件"},
      {"no macro section", [&] { WriteBytes(chosen, "[Config1]\nDPI1=800\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"no macro count", [&] { WriteBytes(chosen, "[Macros]\n0=123\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"empty macro count", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"blank macro count", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=  \n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"letters", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=xx\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"letter first", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=x1\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"negative", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=-1\n"); }, 3, NOT_A_MACRO_FILE_TEXT},
      {"number then letters", [&] { WriteBytes(chosen, "[Macros]\nmacroNum=0x\n"); }, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(chosen);
    c.make();
    MacroStore store;
    *store.lock() = tableOf(3);
    SaveMacros(store, path);
    const std::string before = ReadBytes(path);
    std::filesystem::remove(path + ".bak");
    messages.clear();

    EXPECT_EQ(ImportMacroFile(store, chosen, path, sink()), c.message == nullptr);
    const std::string said = c.message ? c.message : MacroBackupText(path + ".bak");
    EXPECT_EQ(messages, std::vector<std::string>{said});
    EXPECT_EQ(store.macroCount(), c.count);
    MacroTable saved;
    LoadMacros(saved, path, sink());
    EXPECT_EQ(saved.macroCount, c.count);
    // An import keeps the file it replaces; a refused one replaces nothing.
    EXPECT_EQ(std::filesystem::exists(path + ".bak"), c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_EQ(ReadBytes(path + ".bak"), before);
    }
  }
}

TEST_F(MacroFileTest, ResetLoadsTheDefaultMacrosAndSavesThem) {
  const std::string defaults = dir.file("defMacro.dat");
  SaveMacros(tableOf(2), defaults);
  WriteBytes(path, "; mine\n");
  MacroStore store;
  ResetMacros(store, defaults, path, sink());
  EXPECT_EQ(store.macroCount(), 2);
  MacroTable loaded;
  LoadMacros(loaded, path, sink());
  EXPECT_EQ(loaded.macroCount, 2);
  EXPECT_EQ(loaded.macros[1], tableOf(2).macros[1]);
  EXPECT_TRUE(messages.empty());

  ResetMacros(store, dir.file("missing.dat"), path, sink());
  EXPECT_EQ(messages, std::vector<std::string>{"找不到配置文件"});
  EXPECT_EQ(IniFile::read(path, "Macros", "macroNum", 3), "0");
}

}  // namespace
}  // namespace tamblo
