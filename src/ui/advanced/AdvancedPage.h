#pragma once
// The macro editor's widgets on the advanced page: its four child controls, which show the plain
// MacroEditor's view, and the translation of what the user does to them (and to the page's macro
// regions) into editor calls. The editor's rules live in macro/editor/MacroEditor.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "macro/editor/MacroEditor.h"
#include "skin/SkinLayout.h"
#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/mainwindow/RegionIds.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace tamblo {

class CEditableListBox;
class SteadyPaletteStyle;

// Control ids, as the page's controls are known elsewhere.
inline constexpr int ID_REPEAT_COUNT_EDIT = 10004;
inline constexpr int ID_MACRO_NAME_EDIT = 10000;
inline constexpr int ID_MACRO_LIST = 10001;
inline constexpr int ID_STEP_LIST = 10002;

struct AdvancedPageDeps {
  QWidget* window = nullptr;  // parent of the controls, owner of the dialogs and the step menu
  MacroEditor& editor;
  std::array<ChildControlRect, CHILD_CONTROL_COUNT> childControlRects{};
  // The open or save dialog; empty when cancelled.
  std::function<std::optional<std::string>(const FileDialogRequest&)> chooseFile{};
  // Shows the step context menu at a screen point until it closes: the chosen command, 0 for none.
  std::function<int32_t(QPoint screenPos)> showStepMenu{};
};

class AdvancedPage : public QObject, public AdvancedPageHost, private MacroEditorHost {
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

  // A right-button release at a screen point: the step menu, over the step list's rows.
  void openStepMenu(QPoint screenPos);

  MacroEditor& editor() const { return editor_; }
  QLineEdit* repeatCountEdit() const { return repeatCountEdit_; }
  QLineEdit* macroNameEdit() const { return macroNameEdit_; }
  QListWidget* macroList() const { return macroList_; }
  CEditableListBox* stepList() const { return stepList_; }

 protected:
  // The page's part of the window's message pre-translation (keys and right-button releases
  // over its controls).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // MacroEditorHost
  void showView(const MacroEditorView& view) override;
  void focus(EditorControl control) override;
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  int32_t showStepMenu(int32_t screenX, int32_t screenY) override;
  int32_t shownStepRow() const override;
  void editSelectedStepRow() override;

  void ShowMacroList(const MacroEditorView& view);
  void ShowStepList(const MacroEditorView& view);
  void DelayEditDone();
  bool HasControls() const { return stepList_ != nullptr; }
  void SteadyScrollBars(QListWidget* list);

  AdvancedPageDeps d_;
  MacroEditor& editor_;

  QPointer<QLineEdit> repeatCountEdit_;
  QPointer<QLineEdit> macroNameEdit_;
  QPointer<QListWidget> macroList_;
  QPointer<CEditableListBox> stepList_;
  std::unique_ptr<SteadyPaletteStyle> scrollBarStyle_;  // made at the first visit, kept for the next

  // The parts of the editor's view the controls show: each is set again when the editor sets it.
  struct Shown {
    uint32_t macroListFill = 0;
    uint32_t macroSelectionSet = 0;
    uint32_t nameSet = 0;
    uint32_t repeatSet = 0;
    uint32_t stepListFill = 0;
    uint32_t stepSelectionSet = 0;
  };
  Shown shown_;
};

}  // namespace tamblo
