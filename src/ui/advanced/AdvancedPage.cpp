#include "ui/advanced/AdvancedPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include "ui/advanced/CEditableListBox.h"
#include "ui/advanced/SteadyPaletteStyle.h"
#include "ui/mainwindow/ChildControlStyle.h"

namespace tamblo {
namespace {

QRect ToQRect(const ChildControlRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QString ToQString(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

AdvancedPage::AdvancedPage(AdvancedPageDeps deps) : d_(std::move(deps)), editor_(d_.editor) {
  editor_.attach(this);
}

AdvancedPage::~AdvancedPage() {
  destroyControls();
  editor_.attach(nullptr);
}

// ---- Controls -------------------------------------------------------------------------------

void AdvancedPage::createControls() {
  if (HasControls()) return;
  auto place = [this](QWidget* control, const char* name, int rectIndex) {
    control->setObjectName(name);
    StyleChildControl(control);
    control->setGeometry(ToQRect(d_.childControlRects[rectIndex]));
    control->setContextMenuPolicy(Qt::NoContextMenu);
    control->show();
  };
  repeatCountEdit_ = new QLineEdit(d_.window);
  repeatCountEdit_->setAlignment(Qt::AlignCenter);
  place(repeatCountEdit_, "repeatCountEdit", REPEAT_COUNT_EDIT);

  macroNameEdit_ = new QLineEdit(d_.window);
  macroNameEdit_->setAlignment(Qt::AlignCenter);
  place(macroNameEdit_, "macroNameEdit", MACRO_NAME_EDIT);

  macroList_ = new QListWidget(d_.window);
  macroList_->setSelectionMode(QAbstractItemView::SingleSelection);
  macroList_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  place(macroList_, "macroList", MACRO_LIST);
  SteadyScrollBars(macroList_);
  // Only the user's selections arrive here: the page shows the editor's own ones with the signal
  // blocked.
  connect(macroList_, &QListWidget::currentRowChanged, this,
          [this](int row) { editor_.macroRowChosen(row); });

  stepList_ = new CEditableListBox(d_.window);
  place(stepList_, "stepList", STEP_LIST);
  SteadyScrollBars(stepList_);
  stepList_->setToolTip(QString::fromStdString(editor_.recordingHint()));
  // Direct: the typed row must be read before whatever took the focus (a click on another
  // macro, the record button) replaces the rows; the editor refills the list later.
  connect(stepList_, &CEditableListBox::stepEditDone, this, &AdvancedPage::DelayEditDone);

  qApp->installEventFilter(this);
  editor_.controlsCreated();
}

void AdvancedPage::destroyControls() {
  editor_.controlsLeaving();
  // The editor goes with the list without losing its focus first: keep what was typed.
  if (stepList_) stepList_->endEdit(true);
  qApp->removeEventFilter(this);
  delete repeatCountEdit_;
  delete macroNameEdit_;
  delete macroList_;
  delete stepList_;
  editor_.controlsDestroyed();
}

void AdvancedPage::SteadyScrollBars(QListWidget* list) {
  if (!scrollBarStyle_) scrollBarStyle_ = std::make_unique<SteadyPaletteStyle>();
  list->verticalScrollBar()->setStyle(scrollBarStyle_.get());
  list->horizontalScrollBar()->setStyle(scrollBarStyle_.get());
}

void AdvancedPage::refreshMacroList() {
  editor_.refreshMacroList();
}

void AdvancedPage::regionPressed(int region) {
  switch (region) {
    case ADV_IMPORT_MACROS:
      editor_.importMacros();
      break;
    case ADV_EXPORT_MACROS:
      editor_.exportMacros();
      break;
    case ADV_NEW_MACRO:
      if (macroNameEdit_) editor_.newMacro(macroNameEdit_->text().toStdU16String());
      break;
    case ADV_DELETE_MACRO:
      editor_.deleteMacro();
      break;
    case ADV_RECORD:
      editor_.toggleRecording();
      break;
    case ADV_REPEAT_COUNT:
      if (repeatCountEdit_) editor_.applyRepeatCount(repeatCountEdit_->text().toStdString());
      break;
    case ADV_REPEAT_MODE:
      editor_.switchRepeatMode();
      break;
    default:
      break;
  }
}

void AdvancedPage::rightButtonReleased(int x, int y) {
  if (d_.window) openStepMenu(d_.window->mapToGlobal(QPoint(x, y)));
}

RecorderView AdvancedPage::recorderView() const {
  const StepRowCounts& counts = editor_.rowCounts();
  return RecorderView{editor_.recording(), counts.pressRows, counts.releaseRows};
}

void AdvancedPage::openStepMenu(QPoint screenPos) {
  StepListClick click{screenPos.x(), screenPos.y()};
  if (stepList_) {
    QWidget* client = stepList_->viewport();
    const QRect r(client->mapToGlobal(QPoint(0, 0)), client->size());
    click.overList = r.contains(screenPos);
    click.listTop = r.top();
    click.rowHeight = stepList_->rowHeight();
    click.topRow = stepList_->topRow();
  }
  editor_.openStepMenu(click);
}

bool AdvancedPage::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == d_.window) {
    const bool outOfSight = event->type() == QEvent::Hide ||
                            (event->type() == QEvent::WindowStateChange && d_.window->isMinimized());
    if (outOfSight) editor_.windowPutAway();
    return false;  // the window reports its own right-button releases
  }
  // Only the page's controls (and their parts).
  if (!widget || widget->window() != d_.window) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Return and Escape presses do nothing in the window; their releases still reach the
      // in-place editor. F10 goes nowhere.
      return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F10;
    }
    case QEvent::KeyRelease:
      return static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A right click selects nothing in the lists; the release opens the step menu.
      return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton) return false;
      openStepMenu(mouse->globalPosition().toPoint());
      return true;
    }
    default:
      return false;
  }
}

void AdvancedPage::DelayEditDone() {
  if (!HasControls()) return;
  const int row = editor_.editedStepRow();
  std::optional<std::string> text;
  if (row >= 0 && row < stepList_->count()) text = stepList_->item(row)->text().toStdString();
  const int32_t m = editor_.storeEditedDelay(text);
  if (m < 0) return;
  // Queued: an edit can end inside the list's own scrolling or resizing, which must not find its
  // rows replaced under it.
  QMetaObject::invokeMethod(
      this, [this, m] { editor_.reshowAfterDelayEdit(m); }, Qt::QueuedConnection);
}

// ---- MacroEditorHost ------------------------------------------------------------------------

void AdvancedPage::showView(const MacroEditorView& view) {
  if (!HasControls()) return;
  ShowMacroList(view);
  if (shown_.nameSet != view.nameSet) {
    shown_.nameSet = view.nameSet;
    macroNameEdit_->setText(ToQString(view.name));
  }
  ShowStepList(view);
  if (shown_.repeatSet != view.repeatSet) {
    shown_.repeatSet = view.repeatSet;
    repeatCountEdit_->setText(QString::fromStdString(view.repeatText));
    repeatCountEdit_->setEnabled(view.repeatEnabled);
  }
  stepList_->setEmptyText(QString::fromStdString(view.stepListHint));
}

void AdvancedPage::ShowMacroList(const MacroEditorView& view) {
  // The editor's own selections are not the user's: they do not come back to it.
  const QSignalBlocker block(macroList_);
  const int count = static_cast<int>(view.macroNames.size());
  if (shown_.macroListFill != view.macroListFill) {
    shown_.macroListFill = view.macroListFill;
    macroList_->clear();
    for (const std::u16string& name : view.macroNames) macroList_->addItem(ToQString(name));
  } else if (count == macroList_->count() + 1) {
    macroList_->addItem(ToQString(view.macroNames.back()));
  } else if (count == macroList_->count() - 1) {
    int removed = 0;
    while (removed < count && macroList_->item(removed)->text() == ToQString(view.macroNames[removed]))
      ++removed;
    delete macroList_->takeItem(removed);
  }
  if (shown_.macroSelectionSet != view.macroSelectionSet) {
    shown_.macroSelectionSet = view.macroSelectionSet;
    macroList_->setCurrentRow(
        view.selectedMacro >= 0 && view.selectedMacro < macroList_->count() ? view.selectedMacro : -1);
  }
}

void AdvancedPage::ShowStepList(const MacroEditorView& view) {
  if (shown_.stepListFill != view.stepListFill) {
    shown_.stepListFill = view.stepListFill;
    stepList_->clear();
  }
  // Rows beyond the list's own are new (all of them after a fill, a recording's after that).
  for (size_t i = static_cast<size_t>(stepList_->count()); i < view.stepRows.size(); ++i)
    stepList_->addItem(QString::fromStdString(view.stepRows[i]));
  if (shown_.stepSelectionSet != view.stepSelectionSet) {
    shown_.stepSelectionSet = view.stepSelectionSet;
    stepList_->selectRow(view.selectedStepRow);
  }
}

void AdvancedPage::focus(EditorControl control) {
  QWidget* target = control == EditorControl::MacroList ? static_cast<QWidget*>(macroList_)
                                                        : static_cast<QWidget*>(stepList_);
  if (target) target->setFocus();
}

std::optional<std::string> AdvancedPage::chooseFile(const FileDialogRequest& request) {
  if (!d_.chooseFile) return std::nullopt;
  return d_.chooseFile(request);
}

int32_t AdvancedPage::showStepMenu(int32_t screenX, int32_t screenY) {
  return d_.showStepMenu ? d_.showStepMenu(QPoint(screenX, screenY)) : 0;
}

int32_t AdvancedPage::shownStepRow() const {
  return stepList_ ? stepList_->selectedRow() : -1;
}

void AdvancedPage::editSelectedStepRow() {
  if (stepList_) stepList_->characterMessage(CEditableListBox::BEGIN_EDIT_CHARACTER);
}

}  // namespace tamblo
