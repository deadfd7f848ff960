#pragma once
// The macro editor on the advanced page: its four child controls, what the page's macro regions
// do to the macro table and the controls, recording from the keyboard, and the step list's
// context menu with in-place delay editing. Every change to the table is saved at once.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "macro/MacroStore.h"
#include "macro/editor/StepEdits.h"
#include "macro/editor/StepRows.h"
#include "macro/recorder/MacroRecorder.h"
#include "platform/Ui.h"
#include "platform/keysource/KeySource.h"
#include "settings/Profiles.h"
#include "skin/SkinLayout.h"
#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/mainwindow/RegionIds.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace tamblo {

class CEditableListBox;

// Control ids, as the page's controls are known elsewhere.
inline constexpr int ID_REPEAT_COUNT_EDIT = 10004;
inline constexpr int ID_MACRO_NAME_EDIT = 10000;
inline constexpr int ID_MACRO_LIST = 10001;
inline constexpr int ID_STEP_LIST = 10002;

inline constexpr const char* MACRO_FILE_FILTER_NAME = "All Files(*.dat)";
inline constexpr const char* MACRO_FILE_FILTER_PATTERN = "*.dat";
inline constexpr const char* MACRO_FILE_EXTENSION = "dat";
inline constexpr const char* NO_KEY_SOURCE_TEXT = "无法录制：没有可用的键盘来源。";

struct AdvancedPageDeps {
  QWidget* window = nullptr;  // parent of the controls, owner of the dialogs and the step menu
  MacroStore& store;
  Ui& ui;  // repaints and message boxes
  std::string exeDir{};
  std::string macroPath{};
  std::array<ChildControlRect, CHILD_CONTROL_COUNT> childControlRects{};
  // The open or save dialog; empty when cancelled.
  std::function<std::optional<std::string>(const FileDialogRequest&)> chooseFile{};
  // Shows the step context menu at a screen point until it closes: the chosen command, 0 for none.
  std::function<int32_t(QPoint screenPos)> showStepMenu{};
  // The keyboard while recording; without one a recording cannot start.
  std::unique_ptr<KeySource> keys{};
  // Monotonic milliseconds for the recorded delays; the steady clock when empty.
  MacroRecorder::Clock clock{};
};

class AdvancedPage : public QObject, public AdvancedPageHost {
  Q_OBJECT
 public:
  explicit AdvancedPage(AdvancedPageDeps deps);
  ~AdvancedPage() override;

  // AdvancedPageHost: the window's page switch, region presses and right-button releases.
  void createControls() override;
  void refreshMacroList() override;
  void destroyControls() override;
  void regionPressed(int region) override;
  void rightButtonReleased(int x, int y) override;
  RecorderView recorderView() const override;

  // The step list's row to reselect: the current macro's last event row, as at start-up.
  void ResetSelectedRow();

  // Region actions.
  void ImportMacros();
  void ExportMacros();
  void NewMacro();
  void DeleteMacro();
  void ToggleRecording();
  void ApplyRepeatCount();
  void SwitchRepeatMode();

  void RefreshMacroList();
  void SelectMacro();
  void ShowMacroSteps(int m);
  void AddStepRows(int m, int k);

  // Recording.
  void RecordKeyMessage(KeyMessage msg, uint8_t key);

  // The step context menu, opened at a screen point.
  void OpenStepMenu(QPoint screenPos);
  void RunStepCommand(int32_t id);
  void BeginDelayEdit();
  void StoreEditedDelay();

  bool recording() const { return recorder_.recording(); }
  int32_t selectedRow() const { return selectedRow_; }
  const StepMenuState& menuState() const { return menu_; }
  const StepRowCounts& rowCounts() const { return counts_; }

  QLineEdit* repeatCountEdit() const { return repeatCountEdit_; }
  QLineEdit* macroNameEdit() const { return macroNameEdit_; }
  QListWidget* macroList() const { return macroList_; }
  CEditableListBox* stepList() const { return stepList_; }

 protected:
  // The page's part of the window's message pre-translation (keys and right-button releases
  // over its controls).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool StartRecording(int d);
  void StopRecording();
  void ShowRepeatField(uint8_t repeatMode, uint16_t repeatCount);
  void SelectMacroRow(int row);
  void InsertStepAndShow(int p, uint8_t key, uint8_t action, bool selectFirst = false);
  void DeleteStepAndShow();
  void Repaint();
  void Message(std::string_view text);
  bool HasControls() const { return stepList_ != nullptr; }

  AdvancedPageDeps d_;
  std::unique_ptr<KeySource> keys_;
  MacroRecorder recorder_;

  QPointer<QLineEdit> repeatCountEdit_;
  QPointer<QLineEdit> macroNameEdit_;
  QPointer<QListWidget> macroList_;
  QPointer<CEditableListBox> stepList_;

  int32_t selectedRow_ = 0;
  StepRowCounts counts_;
  StepMenuState menu_;
  int shownMacro_ = -1;  // whose steps the step list shows, -1 when none
  // The delay row and macro "修改延迟" opened the editor on: a right-click during the edit moves
  // selectedRow and the menu state, but the typed delay still belongs to the edited row.
  int32_t editedRow_ = -1;
  int32_t editedMacro_ = -1;
};

}  // namespace tamblo
