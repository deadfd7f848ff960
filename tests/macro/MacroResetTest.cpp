// The macro step of the factory reset in the running program: the editor lets go of the table
// before the defaults replace it, and the window shows them after.

#include "macro/MacroReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "ini/TempDir.h"
#include "macro/MacroFile.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

using Log = std::vector<std::string>;

// Logs each call with the number of macros the table holds at that moment.
class RecordingEditor : public MacroEditorReset {
 public:
  RecordingEditor(Log& log, MacroStore& macros) : log_(log), macros_(macros) {}
  void endRecording() override { log_.push_back("end recording at " + std::to_string(macros_.macroCount())); }
  void refreshMacroList() override { log_.push_back("refresh at " + std::to_string(macros_.macroCount())); }

 private:
  Log& log_;
  MacroStore& macros_;
};

MacroTable TableOf(int count) {
  MacroTable table;
  table.macroCount = static_cast<int16_t>(count);
  for (int i = 0; i < count; ++i) table.macros[i].repeatCount = static_cast<uint16_t>(i + 1);
  return table;
}

struct MacroResetBench {
  test::TempDir dir;
  Log log;
  MacroStore macros;
  RecordingEditor editor{log, macros};
  test::RecordingUi ui;
  MacroResetDeps deps{macros, editor, ui, dir.file("defMacro.dat"), dir.file("Macro.dat")};

  MacroResetBench() {
    ui.onRepaint = [this] { log.push_back("repaint"); };
    *macros.lock() = TableOf(3);  // the user's own macros
  }
};

TEST(MacroResetTest, TheEditorLetsGoFirstAndTheListShowsTheDefaultsOnlyOnTheAdvancedPage) {
  const struct {
    bool advancedPageShown;
    Log expected;
  } cases[] = {
      {true, {"end recording at 3", "refresh at 2", "repaint"}},
      {false, {"end recording at 3", "repaint"}},
  };
  for (const auto& c : cases) {
    MacroResetBench bench;
    SaveMacros(TableOf(2), bench.deps.defaultMacroPath);
    ResetMacrosInWindow(bench.deps, c.advancedPageShown);
    EXPECT_EQ(bench.log, c.expected) << c.advancedPageShown;
    EXPECT_EQ(IniFile::read(bench.deps.macroPath, MACRO_SECTION, MACRO_COUNT_KEY, MACRO_COUNT_BUFFER), "2");
    EXPECT_TRUE(bench.ui.messages().empty());
  }
}

TEST(MacroResetTest, MissingDefaultsAreSaidAndTheEmptyTableIsShownAndSaved) {
  MacroResetBench bench;
  ResetMacrosInWindow(bench.deps, true);
  EXPECT_EQ(bench.ui.messages(), Log{MACRO_FILE_MISSING_TEXT});
  EXPECT_EQ(bench.log, (Log{"end recording at 3", "refresh at 0", "repaint"}));
  EXPECT_EQ(IniFile::read(bench.deps.macroPath, MACRO_SECTION, MACRO_COUNT_KEY, MACRO_COUNT_BUFFER), "0");
}

}  // namespace
}  // namespace tamblo
