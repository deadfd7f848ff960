// The macro editor's widgets under the offscreen platform, with doubles for the keyboard, the
// window's repaints and message boxes, the file dialogs and the step menu.
#include "ui/advanced/AdvancedPage.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "editor/EditorDoubles.h"
#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "ui/advanced/CEditableListBox.h"

namespace tamblo {
namespace {

using test::FakeKeys;
using test::ThreeMacros;

// The editor on a bare window, with three macros: "ab" (press and release A), "keys" (RETURN
// without a mark, then an unrecordable key), "empty" (no steps, counted 5 times).
class EditorPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    macroPath = dir.filePath("Macro.dat").toStdString();
    ThreeMacros(*store.lock());
    window.resize(500, 400);
    window.show();
    auto keys = std::make_unique<FakeKeys>();
    fakeKeys = keys.get();
    macroEditor = std::make_unique<MacroEditor>(MacroEditorDeps{
        .store = store,
        .ui = ui,
        .exeDir = dir.path().toStdString(),
        .macroPath = macroPath,
        .keys = std::move(keys),
        .clock = [this] { return now; },
    });
    AdvancedPageDeps deps{
        .window = &window,
        .editor = *macroEditor,
        .childControlRects =
            {{{10, 10, 110, 30}, {10, 40, 210, 60}, {10, 70, 210, 270}, {220, 70, 480, 370}}},
        .chooseFile =
            [this](const FileDialogRequest& r) {
              requests.push_back(r);
              return chosenFile;
            },
        .showStepMenu =
            [this](QPoint at) {
              menuShownAt.push_back(at);
              return menuChoice;
            },
    };
    page = std::make_unique<AdvancedPage>(std::move(deps));
    page->createControls();
    page->refreshMacroList();
  }
  void TearDown() override {
    page.reset();
    macroEditor.reset();
  }
  void Press(int region) { page->regionPressed(region); }

  QStringList Rows(QListWidget* list) const {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
  QStringList StepRows() const { return Rows(page->stepList()); }
  MacroTable Saved() const {
    MacroTable table;
    LoadMacros(table, macroPath, [](std::string_view) {});
    return table;
  }
  void Select(int macroRow) { page->macroList()->setCurrentRow(macroRow); }  // as the user does
  // The screen point in the middle of a step-list row.
  QPoint RowPoint(int row) const {
    CEditableListBox* list = page->stepList();
    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
  }
  void RightClickRow(int row, int32_t choice) {
    menuChoice = choice;
    page->openStepMenu(RowPoint(row));
  }
  void Settle() { QCoreApplication::processEvents(); }

  QTemporaryDir dir;
  std::string macroPath;
  MacroStore store;
  test::RecordingUi ui;
  QWidget window;
  FakeKeys* fakeKeys = nullptr;
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> chosenFile;
  std::vector<QPoint> menuShownAt;
  int32_t menuChoice = 0;
  int64_t now = 0;
  std::unique_ptr<MacroEditor> macroEditor;
  std::unique_ptr<AdvancedPage> page;
};

TEST_F(EditorPage, ShowsTheControlsAndTheCurrentMacrosRows) {
  EXPECT_EQ(page->repeatCountEdit()->geometry(), QRect(10, 10, 100, 20));
  EXPECT_EQ(page->stepList()->geometry(), QRect(220, 70, 260, 300));
  EXPECT_EQ(Rows(page->macroList()), (QStringList{"ab", "keys", "empty"}));
  EXPECT_EQ(page->macroNameEdit()->text(), "ab");
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    30ms", "[↑]A"}));
  EXPECT_EQ(page->recorderView().pressRows, 1);
  EXPECT_EQ(page->recorderView().releaseRows, 1);
  EXPECT_EQ(page->repeatCountEdit()->text(), "1");
  EXPECT_FALSE(page->repeatCountEdit()->isEnabled());

  Select(1);
  EXPECT_EQ(store.lock()->currentMacro, 1);
  EXPECT_EQ(StepRows(), (QStringList{"RETURN", "    40ms", "[↓]不可录制"}));
  EXPECT_EQ(page->repeatCountEdit()->text(), "7");
  EXPECT_TRUE(page->repeatCountEdit()->isEnabled());

  // No steps: the list empties and the repeat field stays as the previous macro left it.
  Select(2);
  EXPECT_TRUE(StepRows().isEmpty());
  EXPECT_EQ(page->repeatCountEdit()->text(), "7");

  page->destroyControls();
  EXPECT_EQ(page->stepList(), nullptr);
  EXPECT_TRUE(window.findChildren<QListWidget*>().isEmpty());
}

TEST_F(EditorPage, TypedTextStaysInTheFieldsUntilTheEditorSetsThem) {
  page->macroNameEdit()->setText("typed");
  page->repeatCountEdit()->setText("12");
  Press(ADV_RECORD);
  fakeKeys->Key(65, true);
  Press(ADV_RECORD);
  EXPECT_EQ(page->macroNameEdit()->text(), "typed");
  EXPECT_EQ(page->repeatCountEdit()->text(), "1") << "a recording shows the count it stores";

  page->macroNameEdit()->setText("typed");
  Select(2);
  EXPECT_EQ(page->macroNameEdit()->text(), "empty");
  page->macroNameEdit()->setText("typed again");
  Press(ADV_REPEAT_MODE);
  EXPECT_EQ(page->macroNameEdit()->text(), "typed again");
  page->refreshMacroList();
  EXPECT_EQ(page->macroNameEdit()->text(), "empty");
}

TEST_F(EditorPage, RefreshSelectsTheCurrentMacroOrTheLastRow) {
  store.lock()->currentMacro = 5;
  page->refreshMacroList();
  EXPECT_EQ(page->macroList()->currentRow(), 2);
  EXPECT_EQ(store.lock()->currentMacro, 2);
  EXPECT_EQ(page->macroNameEdit()->text(), "empty");
}

TEST_F(EditorPage, NewMacroAppendsOrSelectsAndSaves) {
  page->macroNameEdit()->setText("a name longer than nineteen");
  Press(ADV_NEW_MACRO);
  EXPECT_EQ(Rows(page->macroList()).last(), "a name longer than ");  // cut to 19 when stored
  EXPECT_EQ(page->macroNameEdit()->text(), "a name longer than ");
  EXPECT_EQ(page->macroList()->currentRow(), 3);
  EXPECT_TRUE(StepRows().isEmpty());
  EXPECT_EQ(Saved().macroCount, 4);

  page->macroNameEdit()->setText("keys");
  Press(ADV_NEW_MACRO);
  EXPECT_EQ(page->macroList()->count(), 4);
  EXPECT_EQ(page->macroList()->currentRow(), 1);
  EXPECT_EQ(store.lock()->currentMacro, 1);
  EXPECT_EQ(StepRows(), (QStringList{"RETURN", "    40ms", "[↓]不可录制"}));

  page->macroNameEdit()->clear();
  Press(ADV_NEW_MACRO);
  EXPECT_EQ(page->macroList()->count(), 4);
}

TEST_F(EditorPage, NewMacroOverAnImportedSlotStartsEmpty) {
  store.lock()->macroCount = 2;  // slot 2 keeps the bytes of a macro, as a smaller import leaves it
  page->refreshMacroList();
  page->macroNameEdit()->setText("fresh");
  Press(ADV_NEW_MACRO);
  const MacroRecord fresh = store.lock()->macros[2];
  EXPECT_EQ(fresh.stepCount, 0);
  EXPECT_EQ(fresh.repeatMode, 0);
  EXPECT_EQ(fresh.repeatCount, 1);
  EXPECT_EQ(Saved().macros[2].stepCount, 0);
}

TEST_F(EditorPage, TwelveMacrosTakeNoMore) {
  for (int i = 3; i < MAX_MACROS; ++i) {
    page->macroNameEdit()->setText(QString("m%1").arg(i));
    Press(ADV_NEW_MACRO);
  }
  ASSERT_EQ(page->macroList()->count(), MAX_MACROS);
  page->macroNameEdit()->setText("one more");
  Press(ADV_NEW_MACRO);
  EXPECT_EQ(page->macroList()->count(), MAX_MACROS);
  EXPECT_EQ(store.lock()->macroCount, MAX_MACROS);
}

TEST_F(EditorPage, DeletingTheLastMacroEmptiesEverything) {
  Select(1);
  Press(ADV_DELETE_MACRO);
  EXPECT_EQ(Rows(page->macroList()), (QStringList{"ab", "empty"}));
  EXPECT_EQ(page->macroList()->currentRow(), 0);
  EXPECT_EQ(page->macroNameEdit()->text(), "ab");
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    30ms", "[↑]A"}));
  EXPECT_EQ(Saved().macroCount, 2);

  Press(ADV_DELETE_MACRO);
  Press(ADV_DELETE_MACRO);
  EXPECT_EQ(page->macroList()->count(), 0);
  EXPECT_EQ(page->macroNameEdit()->text(), "");
  EXPECT_EQ(page->repeatCountEdit()->text(), "1");
  EXPECT_FALSE(page->repeatCountEdit()->isEnabled());
  EXPECT_TRUE(StepRows().isEmpty());
  Press(ADV_DELETE_MACRO);  // an empty list: nothing
  EXPECT_EQ(Saved().macroCount, 0);
}

TEST_F(EditorPage, RepeatCountIsReadClampedShownAndSaved) {
  struct Case {
    const char* typed;
    const char* shown;
    uint16_t stored;
  };
  const Case cases[] = {{"abc", "1", 1}, {"99999", "65535", 65535}, {" 42x", " 42x", 42}, {"-3", "1", 1}};
  for (const Case& c : cases) {
    page->repeatCountEdit()->setText(c.typed);
    Press(ADV_REPEAT_COUNT);
    EXPECT_EQ(page->repeatCountEdit()->text(), c.shown) << c.typed;
    EXPECT_EQ(Saved().macros[0].repeatCount, c.stored) << c.typed;
  }
}

TEST_F(EditorPage, SwitchingTheRepeatModeShowsTheCount) {
  Press(ADV_REPEAT_MODE);
  EXPECT_EQ(store.lock()->macros[0].repeatMode, 1);
  EXPECT_EQ(page->repeatCountEdit()->text(), "1");
  EXPECT_TRUE(page->repeatCountEdit()->isEnabled());
  Press(ADV_REPEAT_MODE);
  EXPECT_FALSE(page->repeatCountEdit()->isEnabled());
  EXPECT_EQ(Saved().macros[0].repeatMode, 0);

  // A never-used slot counts 0 times until a count is set.
  store.lock()->macros[0].repeatCount = 0;
  Press(ADV_REPEAT_MODE);
  EXPECT_EQ(page->repeatCountEdit()->text(), "0");
  EXPECT_TRUE(page->repeatCountEdit()->isEnabled());
}

TEST_F(EditorPage, RecordingTurnsKeysIntoStepsAndSavesThemWhenStopped) {
  Select(1);
  Press(ADV_RECORD);
  ASSERT_TRUE(macroEditor->recording());
  EXPECT_TRUE(fakeKeys->active());
  EXPECT_TRUE(StepRows().isEmpty());
  EXPECT_EQ(page->repeatCountEdit()->text(), "1");
  EXPECT_FALSE(page->repeatCountEdit()->isEnabled());

  now = 1000;
  fakeKeys->Key(65, true);
  now += 100;
  fakeKeys->Key(65, true);  // auto-repeat
  now += 100;
  fakeKeys->Key(65, false);
  now += 100;
  fakeKeys->Key(66, true);
  now += 100;
  fakeKeys->Key(66, false);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    200ms", "[↑]A", "    100ms", "[↓]B", "    100ms", "[↑]B"}));
  EXPECT_EQ(page->stepList()->currentRow(), 6);  // the last row follows the recording
  EXPECT_EQ(page->recorderView().pressRows, 2);
  EXPECT_EQ(page->recorderView().releaseRows, 2);

  Press(ADV_DELETE_MACRO);  // refused while recording
  EXPECT_EQ(page->macroList()->count(), 3);
  page->openStepMenu(RowPoint(0));  // no step menu while recording
  EXPECT_TRUE(menuShownAt.empty());

  Press(ADV_RECORD);
  EXPECT_FALSE(macroEditor->recording());
  EXPECT_FALSE(fakeKeys->active());
  const MacroRecord saved = Saved().macros[1];
  EXPECT_EQ(MacroNameUtf8(saved), "keys");
  EXPECT_EQ(saved.repeatMode, 0);
  EXPECT_EQ(saved.repeatCount, 1);
  ASSERT_EQ(saved.stepCount, 4);
  EXPECT_EQ(saved.events[3], (MacroEvent{66, ACTION_RELEASE}));
  EXPECT_EQ(saved.delays[0], 200);
  EXPECT_EQ(saved.delays[3], DEFAULT_STEP_DELAY);
}

TEST_F(EditorPage, LookingAtAnotherMacroDuringARecordingKeepsTheRowsInStep) {
  Press(ADV_RECORD);
  ASSERT_TRUE(macroEditor->recording());
  now = 1000;
  fakeKeys->Key(65, true);
  now += 100;
  fakeKeys->Key(65, false);
  Select(1);
  Select(0);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    100ms", "[↑]A"}));
  now += 100;
  fakeKeys->Key(66, true);
  Press(ADV_RECORD);
  ASSERT_EQ(store.lock()->macros[0].stepCount, 3);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    100ms", "[↑]A", "    100ms", "[↓]B"}));
  // Row 4 is step 2's own row, so the step menu deletes the step that was clicked.
  RightClickRow(4, CMD_DELETE_STEP);
  ASSERT_EQ(store.lock()->macros[0].stepCount, 2);
  EXPECT_EQ(store.lock()->macros[0].events[1], (MacroEvent{65, ACTION_RELEASE}));
}

TEST_F(EditorPage, RecordingSaysSoWhenTheKeyboardCannotBeTaken) {
  fakeKeys->available = false;
  Press(ADV_RECORD);
  EXPECT_FALSE(macroEditor->recording());
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"no keyboard here"}));
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);  // the macro is left as it was
  EXPECT_EQ(StepRows().size(), 3);
}

TEST_F(EditorPage, WhereOnlyTheWindowsKeysAreRecordedTheEmptyStepListSaysSo) {
  fakeKeys->hint = "keys typed while this window is in front";
  Press(ADV_RECORD);
  ASSERT_TRUE(macroEditor->recording());
  EXPECT_EQ(page->stepList()->emptyText(), "keys typed while this window is in front");
  const QImage hinted = page->stepList()->grab().toImage();
  fakeKeys->Key('A', true);  // the first step takes the hint's place
  ASSERT_EQ(StepRows().size(), 1);
  Press(ADV_RECORD);
  EXPECT_TRUE(page->stepList()->emptyText().isEmpty());
  page->stepList()->clear();
  EXPECT_NE(page->stepList()->grab().toImage(), hinted) << "the hint was not drawn";
}

TEST_F(EditorPage, LeavingThePageEndsTheRecording) {
  Press(ADV_RECORD);
  fakeKeys->Key(65, true);
  page->destroyControls();
  EXPECT_FALSE(macroEditor->recording());
  EXPECT_FALSE(fakeKeys->active());
  EXPECT_EQ(Saved().macros[0].stepCount, 1);
}

TEST_F(EditorPage, HidingOrMinimisingTheWindowEndsTheRecording) {
  const std::vector<std::pair<const char*, std::function<void()>>> outOfSight = {
      {"sent to the tray", [this] { window.hide(); }},
      {"minimised", [this] { window.showMinimized(); }},
  };
  uint8_t key = 66;  // a new key each time: repeating the last one of a recording is dropped
  for (const auto& [name, putAway] : outOfSight) {
    SCOPED_TRACE(name);
    window.showNormal();
    Press(ADV_RECORD);
    fakeKeys->Key(++key, true);
    putAway();
    Settle();
    EXPECT_FALSE(macroEditor->recording());
    EXPECT_FALSE(fakeKeys->active());
    EXPECT_EQ(Saved().macros[0].stepCount, 1);
    EXPECT_EQ(Saved().macros[0].events[0].key, key);
  }
}

TEST_F(EditorPage, StepMenuInsertsAroundTheClickedStep) {
  // Row 2 is the event row of step 1: inserting before it makes the new step step 1, and the
  // clicked step's row (now 4) stays selected.
  RightClickRow(2, 32802);
  ASSERT_EQ(menuShownAt.size(), 1u);
  EXPECT_EQ(macroEditor->menuState().menuRowCount, 3);
  EXPECT_EQ(macroEditor->menuState().menuStep, 1);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    30ms", "[↓]Left_Key", "    30ms", "[↑]A"}));
  EXPECT_EQ(macroEditor->selectedRow(), 4);
  EXPECT_EQ(page->stepList()->currentRow(), 4);
  EXPECT_EQ(Saved().macros[0].stepCount, 3);

  // Row 3 is the delay row of step 1: inserting after puts the new step at 2.
  RightClickRow(3, 32814);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]A", "    30ms", "[↓]Left_Key", "    30ms", "[↑]Middle_Key",
                                     "    30ms", "[↑]A"}));

  RightClickRow(0, 32781);  // delete step 0
  EXPECT_EQ(StepRows().first(), "[↓]Left_Key");
  EXPECT_EQ(macroEditor->selectedRow(), 0);
}

TEST_F(EditorPage, InsertAfterOnAnEmptyListMakesStepZero) {
  Select(2);
  menuChoice = 32811;
  CEditableListBox* list = page->stepList();
  page->openStepMenu(list->viewport()->mapToGlobal(QPoint(20, 100)));
  ASSERT_EQ(menuShownAt.size(), 1u);
  EXPECT_EQ(StepRows(), (QStringList{"[↓]Right_Key"}));
  EXPECT_EQ(macroEditor->selectedRow(), 0);
}

TEST_F(EditorPage, DeletingTheOnlyStepLeavesAnEmptyList) {
  {
    auto table = store.lock();
    table->macros[0].stepCount = 1;
  }
  page->refreshMacroList();
  RightClickRow(0, 32781);
  EXPECT_TRUE(StepRows().isEmpty());
  EXPECT_EQ(store.lock()->macros[0].stepCount, 0);
}

TEST_F(EditorPage, AFullMacroSaysOverflow) {
  {
    auto table = store.lock();
    table->macros[0].stepCount = MAX_EDITED_STEPS;
  }
  page->refreshMacroList();
  RightClickRow(0, 32803);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Overflow!!!"}));
  EXPECT_EQ(store.lock()->macros[0].stepCount, MAX_EDITED_STEPS);
}

TEST_F(EditorPage, ARightClickBesideTheStepListMovesTheSelectionOnly) {
  CEditableListBox* list = page->stepList();
  const QPoint beside =
      list->viewport()->mapToGlobal(QPoint(-30, list->visualItemRect(list->item(2)).center().y()));
  menuChoice = 32781;
  page->openStepMenu(beside);
  EXPECT_TRUE(menuShownAt.empty());
  EXPECT_EQ(macroEditor->selectedRow(), 2);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);
}

TEST_F(EditorPage, AMenuCommandWithoutASelectedMacroDoesNothing) {
  page->macroList()->setCurrentRow(-1);
  page->macroList()->clearSelection();
  RightClickRow(0, 32802);
  EXPECT_EQ(macroEditor->menuState().menuMacro, -1);
  EXPECT_EQ(store.lock()->macros[0].stepCount, 2);
}

TEST_F(EditorPage, ARightButtonReleaseOverTheStepListOpensTheMenu) {
  CEditableListBox* list = page->stepList();
  const QPoint at = list->visualItemRect(list->item(1)).center();
  QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
  ASSERT_EQ(menuShownAt.size(), 1u);
  EXPECT_EQ(macroEditor->selectedRow(), 1);
}

class DelayEdit : public EditorPage {
 protected:
  // Opens the editor on row 1 (the 30 ms delay of step 0) and types text over it.
  QLineEdit* EditRow1(const QString& typed) {
    RightClickRow(1, CMD_EDIT_DELAY);
    QLineEdit* editor = page->stepList()->editor();
    if (!editor) return nullptr;
    EXPECT_EQ(editor->text(), "    30ms");
    EXPECT_EQ(editor->selectedText(), "    30ms");
    QTest::keyClicks(editor, typed);
    return editor;
  }
};

TEST_F(DelayEdit, ReturnStoresTheTypedDelay) {
  struct Case {
    const char* typed;
    uint16_t stored;
  };
  for (const Case& c : {Case{"120ms", 120}, Case{"120", 120}, Case{"abc", 0}, Case{"70000", 65535}}) {
    QLineEdit* editor = EditRow1(c.typed);
    ASSERT_NE(editor, nullptr) << c.typed;
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(page->stepList()->editor(), nullptr);
    EXPECT_EQ(store.lock()->macros[0].delays[0], c.stored) << c.typed;
    EXPECT_EQ(Saved().macros[0].delays[0], c.stored) << c.typed;
    EXPECT_EQ(StepRows().at(1), QString("    %1ms").arg(c.stored));
    store.lock()->macros[0].delays[0] = 30;
    macroEditor->showMacroSteps(0);
  }
}

TEST_F(DelayEdit, EscapeKeepsTheRowAndTheDelay) {
  QLineEdit* editor = EditRow1("999");
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(page->stepList()->editor(), nullptr);
  EXPECT_EQ(StepRows().at(1), "    30ms");
  EXPECT_EQ(store.lock()->macros[0].delays[0], 30);
  EXPECT_TRUE(window.isVisible());  // Escape closed nothing
}

TEST_F(DelayEdit, ScrollingKeepsTheTypedDelay) {
  QLineEdit* editor = EditRow1("75");
  ASSERT_NE(editor, nullptr);
  page->stepList()->endEdit(true);  // what scrolling and resizing do
  Settle();
  EXPECT_EQ(store.lock()->macros[0].delays[0], 75);
}

TEST_F(DelayEdit, LosingTheFocusKeepsTheTypedDelay) {
  QApplication::setActiveWindow(&window);
  QLineEdit* editor = EditRow1("55");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
  page->macroNameEdit()->setFocus();
  Settle();
  EXPECT_EQ(page->stepList()->editor(), nullptr);
  EXPECT_EQ(store.lock()->macros[0].delays[0], 55);
}

TEST_F(DelayEdit, ClickingAnotherMacroKeepsTheTypedDelayInTheEditedOne) {
  QApplication::setActiveWindow(&window);
  QLineEdit* editor = EditRow1("55");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
  // A click on the macro list: the editor loses the focus first, then the selection moves.
  page->macroList()->setFocus();
  Select(1);
  Settle();
  EXPECT_EQ(store.lock()->macros[0].delays[0], 55);
  EXPECT_EQ(store.lock()->macros[1].delays[0], 40);
  EXPECT_EQ(Saved().macros[0].delays[0], 55);
  EXPECT_EQ(StepRows(), (QStringList{"RETURN", "    40ms", "[↓]不可录制"}));
}

TEST_F(DelayEdit, ARightClickDuringTheEditLeavesTheTypedDelayWithItsRow) {
  QLineEdit* editor = EditRow1("55");
  ASSERT_NE(editor, nullptr);
  // Beside the list at the height of row 2: no menu, but selectedRow moves to the event row.
  CEditableListBox* list = page->stepList();
  menuChoice = 0;
  page->openStepMenu(
      list->viewport()->mapToGlobal(QPoint(-30, list->visualItemRect(list->item(2)).center().y())));
  ASSERT_EQ(macroEditor->selectedRow(), 2);
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_EQ(store.lock()->macros[0].delays[0], 55);
  EXPECT_EQ(store.lock()->macros[0].delays[1], 0);
  EXPECT_EQ(StepRows().at(1), "    55ms");
}

TEST_F(DelayEdit, LeavingThePageKeepsTheTypedDelay) {
  ASSERT_NE(EditRow1("55"), nullptr);
  page->destroyControls();
  Settle();
  EXPECT_EQ(store.lock()->macros[0].delays[0], 55);
  EXPECT_EQ(Saved().macros[0].delays[0], 55);
}

TEST_F(DelayEdit, EventRowsOpenNoEditor) {
  RightClickRow(2, CMD_EDIT_DELAY);
  EXPECT_EQ(page->stepList()->editor(), nullptr);
  // Nor does Ctrl+A typed into the list, which types character 1.
  page->stepList()->setCurrentRow(2);
  QTest::keyClick(page->stepList(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(page->stepList()->editor(), nullptr);
}

}  // namespace
}  // namespace tamblo
