// The macro editor's rules without widgets: a recording host stands for the page, and the step
// list's geometry is a row height of 10 starting at y = 100.
#include "macro/editor/MacroEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "editor/EditorDoubles.h"
#include "ini/TempDir.h"
#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "macro/MacroReset.h"

namespace tamblo {
namespace {

using test::FakeKeys;
using test::Macro;
using test::TempDir;
using test::ThreeMacros;
using Rows = std::vector<std::string>;

constexpr int32_t ROW_HEIGHT = 10;
constexpr int32_t LIST_TOP = 100;
constexpr int32_t INSERT_LEFT_PRESS_BEFORE = 32802;
constexpr int32_t INSERT_MIDDLE_RELEASE_AFTER = 32814;
constexpr int32_t INSERT_RIGHT_PRESS_AFTER = 32811;

// Keeps the last view it was shown and answers for the step list as the widget does.
class RecordingHost : public MacroEditorHost {
 public:
  void showView(const MacroEditorView& v) override {
    view = v;
    ++shown;
  }
  void focus(EditorControl control) override { focused.push_back(control); }
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override {
    requests.push_back(request);
    return chosenFile;
  }
  int32_t showStepMenu(int32_t, int32_t) override {
    ++menus;
    return menuChoice;
  }
  int32_t shownStepRow() const override {
    const int32_t row = view.selectedStepRow;
    return row >= 0 && row < static_cast<int32_t>(view.stepRows.size()) ? row : -1;
  }
  void editSelectedStepRow() override { ++edits; }

  MacroEditorView view;
  int shown = 0;
  std::vector<EditorControl> focused;
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> chosenFile;
  int menus = 0;
  int32_t menuChoice = 0;
  int edits = 0;
};

// Three macros: "ab" (press and release A), "keys" (two steps, counted 7 times), "empty".
class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    macroPath = dir.file("Macro.dat");
    ThreeMacros(*store.lock());
    auto ownedKeys = std::make_unique<FakeKeys>();
    ownedKeys->hint = "only this window's keys";
    keys = ownedKeys.get();
    editor = std::make_unique<MacroEditor>(MacroEditorDeps{
        .store = store,
        .ui = ui,
        .exeDir = dir.path(),
        .macroPath = macroPath,
        .keys = std::move(ownedKeys),
        .clock = [this] { return now; },
    });
    editor->attach(&host);
  }
  // A table case starts again from the three macros, with no file and nothing recorded.
  void Fresh() {
    editor.reset();
    std::filesystem::remove(macroPath);
    *store.lock() = MacroTable{};
    host = RecordingHost{};
    ui.clear();
    SetUp();
  }
  void Show() {
    editor->controlsCreated();
    editor->refreshMacroList();
  }
  const MacroEditorView& View() const { return editor->view(); }
  MacroTable Saved() const {
    MacroTable table;
    LoadMacros(table, macroPath, [](std::string_view) {});
    return table;
  }
  void RightClickRow(int32_t row, int32_t choice, bool overList = true) {
    host.menuChoice = choice;
    editor->openStepMenu(StepListClick{.screenX = 0,
                                       .screenY = LIST_TOP + row * ROW_HEIGHT + ROW_HEIGHT / 2,
                                       .overList = overList,
                                       .listTop = LIST_TOP,
                                       .rowHeight = ROW_HEIGHT,
                                       .topRow = 0});
  }

  TempDir dir;
  std::string macroPath;
  MacroStore store;
  test::RecordingUi ui;
  RecordingHost host;
  FakeKeys* keys = nullptr;
  int64_t now = 0;
  std::unique_ptr<MacroEditor> editor;
};

TEST_F(Editor, WithoutItsControlsTheEditorChangesNothing) {
  editor->refreshMacroList();
  editor->newMacro(u"new");
  editor->deleteMacro();
  editor->applyRepeatCount("9");
  editor->toggleRecording();
  RightClickRow(0, CMD_DELETE_STEP);
  EXPECT_EQ(host.shown, 0);
  EXPECT_EQ(host.menus, 0);
  EXPECT_FALSE(editor->recording());
  EXPECT_EQ(store.lock()->macroCount, 3);
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);
  EXPECT_EQ(Saved().macroCount, 0) << "nothing was saved";
}

TEST_F(Editor, RefreshSelectsTheCurrentMacroKeptToTheList) {
  struct Case {
    int current;
    int selected;
    const char16_t* name;
    Rows rows;
  };
  const Case cases[] = {
      {0, 0, u"ab", {"[↓]A", "    30ms", "[↑]A"}},
      {1, 1, u"keys", {"RETURN", "    40ms", "[↓]不可录制"}},
      {5, 2, u"empty", {}},
      {-4, 0, u"ab", {"[↓]A", "    30ms", "[↑]A"}},
  };
  editor->controlsCreated();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    store.lock()->currentMacro = c.current;
    const uint32_t fills = View().macroListFill;
    editor->refreshMacroList();
    EXPECT_EQ(View().macroListFill, fills + 1);
    EXPECT_EQ(View().macroNames, (std::vector<std::u16string>{u"ab", u"keys", u"empty"}));
    EXPECT_EQ(View().selectedMacro, c.selected);
    EXPECT_EQ(store.lock()->currentMacro, c.selected);
    EXPECT_EQ(View().name, c.name);
    EXPECT_EQ(View().stepRows, c.rows);
  }
  EXPECT_EQ(host.view.macroNames, View().macroNames) << "the host was shown the view";
}

TEST_F(Editor, NewAndDeletedMacrosChangeTheListByOneName) {
  Show();
  const uint32_t fills = View().macroListFill;
  editor->newMacro(u"fresh");
  EXPECT_EQ(View().macroNames.back(), u"fresh");
  EXPECT_EQ(View().selectedMacro, 3);
  EXPECT_EQ(View().name, u"fresh");
  EXPECT_TRUE(View().stepRows.empty());
  EXPECT_EQ(host.focused, (std::vector{EditorControl::MacroList}));

  // An existing name selects that macro; the typed text stays in the name field.
  const uint32_t nameSet = View().nameSet;
  editor->newMacro(u"keys");
  EXPECT_EQ(View().macroNames.size(), 4u);
  EXPECT_EQ(View().selectedMacro, 1);
  EXPECT_EQ(View().nameSet, nameSet);
  EXPECT_EQ(View().stepRows, (Rows{"RETURN", "    40ms", "[↓]不可录制"}));

  editor->deleteMacro();
  EXPECT_EQ(View().macroNames, (std::vector<std::u16string>{u"ab", u"empty", u"fresh"}));
  EXPECT_EQ(View().selectedMacro, 0);
  EXPECT_EQ(View().name, u"ab");
  EXPECT_EQ(View().macroListFill, fills) << "the list changes in place";
  EXPECT_EQ(Saved().macroCount, 3);

  for (int i = 0; i < 3; ++i) editor->deleteMacro();
  EXPECT_TRUE(View().macroNames.empty());
  EXPECT_EQ(View().selectedMacro, -1);
  EXPECT_EQ(View().name, u"");
  EXPECT_EQ(View().repeatText, "1");
  EXPECT_FALSE(View().repeatEnabled);
}

TEST_F(Editor, TheRepeatFieldIsSetOnlyWhenTheTypedCountWasKeptToItsRange) {
  Show();
  struct Case {
    const char* typed;
    bool set;
    const char* shown;
    uint16_t stored;
  };
  const Case cases[] = {
      {"abc", true, "1", 1}, {"99999", true, "65535", 65535}, {" 42x", false, "", 42}, {"7", false, "", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const uint32_t before = View().repeatSet;
    editor->applyRepeatCount(c.typed);
    EXPECT_EQ(View().repeatSet != before, c.set);
    if (c.set) {
      EXPECT_EQ(View().repeatText, c.shown);
    }
    EXPECT_EQ(Saved().macros[0].repeatCount, c.stored);
  }

  editor->switchRepeatMode();
  EXPECT_EQ(View().repeatText, "7");
  EXPECT_TRUE(View().repeatEnabled);
  EXPECT_EQ(ui.repaints.load(), 2);  // the rows of "ab" at start, then the switch
}

TEST_F(Editor, ARecordingAppendsRowsThatFollowTheLastOne) {
  Show();
  ui.repaints = 0;
  editor->macroRowChosen(1);
  const uint32_t nameSet = View().nameSet;
  editor->toggleRecording();
  ASSERT_TRUE(editor->recording());
  EXPECT_EQ(host.focused, (std::vector{EditorControl::StepList}));
  EXPECT_TRUE(View().stepRows.empty());
  EXPECT_EQ(View().stepListHint, "only this window's keys");
  EXPECT_EQ(View().repeatText, "1");
  EXPECT_FALSE(View().repeatEnabled);
  const uint32_t fills = View().stepListFill;

  now = 1000;
  keys->Key(65, true);
  now += 100;
  keys->Key(65, false);
  now += 50;
  keys->Key(66, true);
  EXPECT_EQ(View().stepRows, (Rows{"[↓]A", "    100ms", "[↑]A", "    50ms", "[↓]B"}));
  EXPECT_EQ(View().stepListFill, fills) << "rows are appended, not refilled";
  EXPECT_EQ(View().selectedStepRow, 4);
  EXPECT_EQ(editor->rowCounts().pressRows, 2);
  EXPECT_EQ(editor->rowCounts().releaseRows, 1);
  EXPECT_EQ(View().nameSet, nameSet);

  editor->deleteMacro();  // refused while recording
  RightClickRow(0, CMD_DELETE_STEP);
  EXPECT_EQ(View().macroNames.size(), 3u);
  EXPECT_EQ(host.menus, 0);

  editor->toggleRecording();
  EXPECT_FALSE(editor->recording());
  EXPECT_FALSE(keys->active());
  EXPECT_EQ(View().stepListHint, "");
  EXPECT_EQ(Saved().macros[1].stepCount, 3);
  // The "keys" rows at selection, three keys, and start and stop.
  EXPECT_EQ(ui.repaints.load(), 1 + 3 + 2);
}

TEST_F(Editor, TheKeyboardIsGivenBackWhenItsButtonGoesOutOfReach) {
  const std::vector<std::pair<const char*, void (MacroEditor::*)()>> ways = {
      {"window put away", &MacroEditor::windowPutAway},
      {"page left", &MacroEditor::controlsLeaving},
  };
  uint8_t key = 66;  // a new key each time: repeating the last one of a recording is dropped
  for (const auto& [name, putAway] : ways) {
    SCOPED_TRACE(name);
    Show();
    editor->toggleRecording();
    ASSERT_TRUE(editor->recording());
    keys->Key(++key, true);
    (editor.get()->*putAway)();
    EXPECT_FALSE(editor->recording());
    EXPECT_FALSE(keys->active());
    EXPECT_EQ(Saved().macros[0].stepCount, 1);
    EXPECT_EQ(Saved().macros[0].events[0].key, key);
  }
}

TEST_F(Editor, ARecordingThatCannotTakeTheKeyboardSaysWhyAndChangesNothing) {
  keys->available = false;
  Show();
  const MacroEditorView before = View();
  editor->toggleRecording();
  EXPECT_FALSE(editor->recording());
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"no keyboard here"}));
  EXPECT_EQ(View().stepRows, before.stepRows);
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);
}

TEST_F(Editor, TheStepMenuEditsTheClickedStep) {
  struct Case {
    const char* what;
    int macro;
    int32_t row;
    int32_t command;
    bool overList;
    bool menuShown;
    Rows rows;
    int32_t selectedRow;
  };
  const Rows ab = {"[↓]A", "    30ms", "[↑]A"};
  const Case cases[] = {
      {"insert before an event row",
       0,
       2,
       INSERT_LEFT_PRESS_BEFORE,
       true,
       true,
       {"[↓]A", "    30ms", "[↓]Left_Key", "    30ms", "[↑]A"},
       4},
      {"insert after a delay row",
       0,
       1,
       INSERT_MIDDLE_RELEASE_AFTER,
       true,
       true,
       {"[↓]A", "    30ms", "[↑]Middle_Key", "    30ms", "[↑]A"},
       3},
      {"delete", 0, 0, CMD_DELETE_STEP, true, true, {"[↑]A"}, 0},
      {"insert after into an empty macro", 2, 3, INSERT_RIGHT_PRESS_AFTER, true, true, {"[↓]Right_Key"}, 0},
      {"beside the list", 0, 2, CMD_DELETE_STEP, false, false, ab, 2},
      {"below the last row", 0, 3, CMD_DELETE_STEP, true, false, ab, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Show();
    editor->macroRowChosen(c.macro);
    RightClickRow(c.row, c.command, c.overList);
    EXPECT_EQ(host.menus, c.menuShown ? 1 : 0);
    EXPECT_EQ(View().stepRows, c.rows);
    EXPECT_EQ(editor->selectedRow(), c.selectedRow);
    EXPECT_EQ(static_cast<size_t>(Saved().macros[c.macro].stepCount),
              c.menuShown ? (c.rows.size() + 1) / 2 : 0);
  }
}

TEST_F(Editor, StepCommandsNeedASelectedMacroAndRoomForTheStep) {
  Show();
  editor->macroRowChosen(-1);  // the user cleared the list's selection
  RightClickRow(0, INSERT_LEFT_PRESS_BEFORE);
  EXPECT_EQ(editor->menuState().menuMacro, -1);
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);

  store.lock()->macros[0].stepCount = MAX_EDITED_STEPS;
  editor->refreshMacroList();
  RightClickRow(0, INSERT_LEFT_PRESS_BEFORE);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{OVERFLOW_TEXT}));
  EXPECT_EQ(store.lock()->macros[0].stepCount, MAX_EDITED_STEPS);
}

TEST_F(Editor, ATypedDelayStaysWithTheRowItWasTypedInto) {
  Show();
  RightClickRow(2, CMD_EDIT_DELAY);  // an event row holds no delay
  EXPECT_EQ(host.edits, 0);

  RightClickRow(1, CMD_EDIT_DELAY);
  ASSERT_EQ(host.edits, 1);
  EXPECT_EQ(editor->editedStepRow(), 1);
  // A right-click beside the list during the edit moves the selection, not the edited row.
  RightClickRow(2, 0, /*overList=*/false);
  EXPECT_EQ(editor->selectedRow(), 2);
  EXPECT_EQ(editor->storeEditedDelay("70000"), 0);
  EXPECT_EQ(Saved().macros[0].delays[0], MAX_DELAY);
  EXPECT_EQ(Saved().macros[0].delays[1], 0);
  EXPECT_EQ(View().stepRows.at(1), "    30ms") << "shown again only once the list is done";
  editor->reshowAfterDelayEdit(0);
  EXPECT_EQ(View().stepRows.at(1), "    65535ms");

  // The row went away with the list, or the list shows another macro meanwhile.
  EXPECT_EQ(editor->storeEditedDelay(std::nullopt), -1);
  editor->macroRowChosen(1);
  EXPECT_EQ(editor->storeEditedDelay("5"), 0);
  EXPECT_EQ(Saved().macros[0].delays[0], 5);
  editor->reshowAfterDelayEdit(0);
  EXPECT_EQ(View().stepRows.front(), "RETURN");
}

TEST_F(Editor, ImportAndExportGoThroughTheFileDialog) {
  Show();
  host.chosenFile = dir.file("exported.dat");
  editor->exportMacros();
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].kind, FileDialogKind::Save);
  EXPECT_EQ(host.requests[0].defaultExtension, MACRO_FILE_EXTENSION);
  EXPECT_TRUE(host.requests[0].promptOverwrite);

  store.lock()->macroCount = 1;
  editor->refreshMacroList();
  ui.repaints = 0;
  editor->importMacros();
  ASSERT_EQ(host.requests.size(), 2u);
  EXPECT_EQ(host.requests[1].kind, FileDialogKind::Open);
  EXPECT_EQ(host.requests[1].startFolder, dir.path());
  EXPECT_EQ(View().macroNames.size(), 3u);
  EXPECT_EQ(View().selectedMacro, 2) << "an imported table selects its last macro";
  EXPECT_EQ(ui.repaints.load(), 1);  // "empty" shows no rows: the import's own

  editor->toggleRecording();
  editor->importMacros();  // would mix another file's macro into the recording
  EXPECT_EQ(host.requests.size(), 2u);
  editor->toggleRecording();
}

TEST_F(Editor, TheMacroResetFindsTheEditorsRecordingEndedAndShowsTheDefaults) {
  const std::string defaults = dir.file("defMacro.dat");
  {
    MacroTable table;
    table.macros[0] = Macro(u"default", {{65, ACTION_PRESS, 10}, {65, ACTION_RELEASE, 0}});
    table.macroCount = 1;
    SaveMacros(table, defaults);
  }
  struct Case {
    const char* what;
    bool shown;
    bool recording;
  };
  for (const Case& c : {Case{"page not shown", false, false}, Case{"page shown", true, false},
                        Case{"recording", true, true}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.shown) Show();
    if (c.recording) {
      editor->toggleRecording();
      keys->Key(90, true);
    }
    const int repaintsBefore = ui.repaints;
    ResetMacrosInWindow({store, *editor, ui, defaults, macroPath}, editor->controlsShown());
    EXPECT_FALSE(editor->recording());
    EXPECT_FALSE(keys->active());
    EXPECT_EQ(Saved().macroCount, 1);
    EXPECT_EQ(MacroNameUtf8(Saved().macros[0]), "default");
    EXPECT_EQ(store.lock()->macros[0].stepCount, 2) << "the recording's step count stayed out";
    EXPECT_GT(ui.repaints.load(), repaintsBefore);
    if (c.shown) {
      EXPECT_EQ(host.view.macroNames, (std::vector<std::u16string>{u"default"}));
      EXPECT_EQ(host.view.stepRows, (Rows{"[↓]A", "    10ms", "[↑]A"}));
    } else {
      EXPECT_EQ(host.shown, 0);
    }
  }

  Fresh();
  ResetMacrosInWindow({store, *editor, ui, dir.file("missing.dat"), macroPath}, false);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{MACRO_FILE_MISSING_TEXT}));
}

}  // namespace
}  // namespace tamblo
