#pragma once
// The macro editor of the advanced page as plain logic: which macro is selected and whose steps are
// shown, the repeat field, recording from the keyboard, the step menu's commands and in-place delay
// editing. Every change to the table is saved at once. The page's widgets show view() and turn
// the user's actions into the calls below; what the editor needs of them goes through
// MacroEditorHost, repaints and message boxes through Ui. Runs on the UI thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "macro/MacroReset.h"
#include "macro/MacroStore.h"
#include "macro/editor/MacroEditorView.h"
#include "macro/editor/StepEdits.h"
#include "macro/editor/StepRows.h"
#include "macro/recorder/MacroRecorder.h"
#include "platform/Ui.h"
#include "platform/keysource/KeySource.h"

namespace tamblo {

inline constexpr const char* MACRO_FILE_FILTER_NAME = "All Files(*.dat)";
inline constexpr const char* MACRO_FILE_FILTER_PATTERN = "*.dat";
inline constexpr const char* MACRO_FILE_EXTENSION = "dat";
inline constexpr const char* NO_KEY_SOURCE_TEXT = "无法录制：没有可用的键盘来源。";

struct MacroEditorDeps {
  MacroStore& store;
  Ui& ui;
  std::string exeDir{};     // where the file dialogs start
  std::string macroPath{};  // Macro.dat
  // The keyboard while recording; without one a recording cannot start.
  std::unique_ptr<KeySource> keys{};
  // Monotonic milliseconds for the recorded delays; the steady clock when empty.
  MacroRecorder::Clock clock{};
};

// Takes its part in the macro reset (MacroEditorReset) with endRecording() and refreshMacroList().
class MacroEditor : public MacroEditorReset {
 public:
  explicit MacroEditor(MacroEditorDeps deps);
  ~MacroEditor() override;
  MacroEditor(const MacroEditor&) = delete;
  MacroEditor& operator=(const MacroEditor&) = delete;

  // The widgets that show the editor; null while there are none.
  void attach(MacroEditorHost* host);

  // The page's controls were made (empty) or are about to go. A recording does not outlive them,
  // so the keyboard is never left taken while the button to give it back is out of reach.
  void controlsCreated();
  void controlsLeaving();
  void controlsDestroyed();

  // The step list's row to reselect: the current macro's last event row, as at start-up.
  void resetSelectedRow();
  // Fills the macro list and selects the current macro (kept to the list).
  void refreshMacroList() override;
  // The user selected a row of the macro list (-1 for none).
  void macroRowChosen(int32_t row);
  void showMacroSteps(int32_t m);

  // The page's region actions; typed text is what the field holds.
  void importMacros();
  void exportMacros();
  void newMacro(std::u16string_view typedName);
  void deleteMacro();
  void toggleRecording();
  // Ends a running recording as the record button does; nothing when none runs.
  void endRecording() override;
  void applyRepeatCount(std::string_view typedCount);
  void switchRepeatMode();

  // The window was hidden or minimised: its record button is out of sight, so the keyboard is
  // given back.
  void windowPutAway();

  // A right-button release; opens the step menu over the list's rows and runs its command.
  void openStepMenu(const StepListClick& click);
  // The in-place editor ended; rowText is the edited row's text, empty when the row is gone.
  // Returns the macro whose steps to show again once the list's own events are done, -1 for none.
  int32_t storeEditedDelay(const std::optional<std::string>& rowText);
  int32_t editedStepRow() const { return editedRow_; }
  // Shows the steps again after a delay edit, unless the list meanwhile shows another macro or a
  // recording.
  void reshowAfterDelayEdit(int32_t m);

  const MacroEditorView& view() const { return view_; }
  bool controlsShown() const { return shown_; }
  bool recording() const { return recorder_.recording(); }
  int32_t selectedRow() const { return selectedRow_; }
  const StepMenuState& menuState() const { return menu_; }
  const StepRowCounts& rowCounts() const { return counts_; }
  // Where keys are taken from while recording; empty when every key is or without a key source.
  std::string recordingHint() const;

 private:
  void Publish();
  void Repaint();
  void Message(std::string_view text);
  void SelectMacroRow(int32_t row);
  void SelectMacro();
  void SetName(std::u16string name);
  void ShowRepeatField(uint8_t repeatMode, uint16_t repeatCount);
  void ClearStepRows();
  void SelectStepRow(int32_t row);
  void AddStepRows(int32_t m, int32_t k);
  bool StartRecording(int32_t d);
  void StopRecording();
  void RecordKeyMessage(KeyMessage msg, uint8_t key);
  void RunStepCommand(int32_t id);
  void InsertStepAndShow(int32_t p, uint8_t key, uint8_t action, bool selectFirst = false);
  void DeleteStepAndShow();
  void BeginDelayEdit();

  MacroEditorDeps d_;
  std::unique_ptr<KeySource> keys_;
  MacroRecorder recorder_;
  MacroEditorHost* host_ = nullptr;
  bool shown_ = false;  // the page's controls exist

  MacroEditorView view_;
  int32_t selectedRow_ = 0;
  StepRowCounts counts_;
  StepMenuState menu_;
  int32_t shownMacro_ = -1;  // whose steps the step list shows, -1 when none
  // The delay row and macro "修改延迟" opened the editor on: a right-click during the edit moves
  // selectedRow and the menu state, but the typed delay still belongs to the edited row.
  int32_t editedRow_ = -1;
  int32_t editedMacro_ = -1;
};

}  // namespace tamblo
