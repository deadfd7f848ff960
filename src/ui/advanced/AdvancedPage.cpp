#include "ui/advanced/AdvancedPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "macro/MacroTableOps.h"
#include "macro/editor/DecimalText.h"
#include "ui/advanced/CEditableListBox.h"
#include "ui/mainwindow/ChildControlStyle.h"

namespace tamblo {
namespace {

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QRect ToQRect(const ChildControlRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QString NameText(const MacroRecord& record) {
  const std::u16string_view name = MacroNameOf(record);
  return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}

MacroRecord CopyOf(MacroStore& store, int m) {
  auto table = store.lock();
  return table->macros[m];
}

bool IsInSlotRange(int m) {
  return m >= 0 && m < MACRO_SLOTS;
}

}  // namespace

AdvancedPage::AdvancedPage(AdvancedPageDeps deps)
    : d_(std::move(deps)), keys_(std::move(d_.keys)), recorder_(d_.clock ? d_.clock : SteadyMilliseconds) {
  ResetSelectedRow();
}

AdvancedPage::~AdvancedPage() {
  if (recording()) StopRecording();
  destroyControls();
}

void AdvancedPage::ResetSelectedRow() {
  auto table = d_.store.lock();
  const int current = table->currentMacro;
  selectedRow_ = current >= 0 && current < MAX_MACROS ? LastEventRow(table->macros[current]) : 0;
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
  // Only the user's selections arrive here: the page's own ones block the signal.
  connect(macroList_, &QListWidget::currentRowChanged, this, [this] { SelectMacro(); });

  stepList_ = new CEditableListBox(d_.window);
  place(stepList_, "stepList", STEP_LIST);
  if (keys_) stepList_->setToolTip(QString::fromStdString(keys_->recordingHint()));
  // Direct: the typed row must be read before whatever took the focus (a click on another
  // macro, the record button) replaces the rows; StoreEditedDelay refills the list later.
  connect(stepList_, &CEditableListBox::stepEditDone, this, &AdvancedPage::StoreEditedDelay);

  qApp->installEventFilter(this);
}

void AdvancedPage::destroyControls() {
  // The record button lives on this page: a recording does not outlive it, so the keyboard is
  // never left taken while the button to give it back is out of reach.
  if (recording()) StopRecording();
  // The editor goes with the list without losing its focus first: keep what was typed.
  if (stepList_) stepList_->endEdit(true);
  qApp->removeEventFilter(this);
  delete repeatCountEdit_;
  delete macroNameEdit_;
  delete macroList_;
  delete stepList_;
  shownMacro_ = -1;
}

void AdvancedPage::refreshMacroList() {
  RefreshMacroList();
}

void AdvancedPage::regionPressed(int region) {
  switch (region) {
    case ADV_IMPORT_MACROS:
      ImportMacros();
      break;
    case ADV_EXPORT_MACROS:
      ExportMacros();
      break;
    case ADV_NEW_MACRO:
      NewMacro();
      break;
    case ADV_DELETE_MACRO:
      DeleteMacro();
      break;
    case ADV_RECORD:
      ToggleRecording();
      break;
    case ADV_REPEAT_COUNT:
      ApplyRepeatCount();
      break;
    case ADV_REPEAT_MODE:
      SwitchRepeatMode();
      break;
    default:
      break;
  }
}

void AdvancedPage::rightButtonReleased(int x, int y) {
  if (d_.window) OpenStepMenu(d_.window->mapToGlobal(QPoint(x, y)));
}

RecorderView AdvancedPage::recorderView() const {
  return RecorderView{recording(), counts_.pressRows, counts_.releaseRows};
}

bool AdvancedPage::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == d_.window) {
    // The keyboard is taken from every program while recording: a window sent to the tray or
    // minimised, whose record button is out of sight, gives it back.
    const bool outOfSight = event->type() == QEvent::Hide ||
                            (event->type() == QEvent::WindowStateChange && d_.window->isMinimized());
    if (outOfSight && recording()) {
      StopRecording();
      Repaint();
    }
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
      OpenStepMenu(mouse->globalPosition().toPoint());
      return true;
    }
    default:
      return false;
  }
}

// ---- Macro list -----------------------------------------------------------------------------

void AdvancedPage::SelectMacroRow(int row) {
  if (!macroList_) return;
  const QSignalBlocker block(macroList_);
  if (row >= 0 && row < macroList_->count()) {
    macroList_->setCurrentRow(row);
  } else {
    macroList_->setCurrentRow(-1);
  }
}

void AdvancedPage::RefreshMacroList() {
  if (!HasControls()) return;
  {
    const QSignalBlocker block(macroList_);
    macroList_->clear();
  }
  const MacroTable table = d_.store.snapshot();
  for (int i = 0; i < table.macroCount && i < MAX_MACROS; ++i) macroList_->addItem(NameText(table.macros[i]));
  if (macroList_->count() == 0) return;
  const int s = std::clamp(table.currentMacro, 0, std::max(macroList_->count() - 1, 0));
  d_.store.lock()->currentMacro = s;
  SelectMacroRow(s);
  SelectMacro();
}

void AdvancedPage::SelectMacro() {
  if (!HasControls()) return;
  const int row = macroList_->currentRow();
  if (row < 0) return;
  d_.store.lock()->currentMacro = row;
  macroNameEdit_->setText(macroList_->item(row)->text());
  ShowMacroSteps(row);
}

void AdvancedPage::NewMacro() {
  if (!HasControls()) return;
  const std::u16string name = macroNameEdit_->text().toStdU16String();
  macroList_->setFocus();
  const AddedMacro result = AddMacro(d_.store, name, d_.macroPath);
  if (result.index < 0) return;
  if (result.added) {
    // A slot above the last macro can still hold the steps of a macro imported over it: a new
    // macro starts empty, like the slot a removal leaves behind.
    ChangeMacros(d_.store, d_.macroPath, [&](MacroTable& table) {
      MacroRecord& slot = table.macros[result.index];
      slot.repeatMode = 0;
      slot.repeatCount = 1;
      slot.stepCount = 0;
    });
    stepList_->clear();
    counts_ = {};
    shownMacro_ = result.index;
    const QString stored = NameText(CopyOf(d_.store, result.index));  // the name as it was cut
    macroList_->addItem(stored);
    macroNameEdit_->setText(stored);
  }
  SelectMacroRow(result.index);
  if (!result.added) ShowMacroSteps(result.index);
}

void AdvancedPage::DeleteMacro() {
  if (!HasControls() || macroList_->count() == 0 || recording()) return;
  const int d = macroList_->currentRow();
  if (d < 0 || !RemoveMacro(d_.store, d, d_.macroPath)) return;
  {
    const QSignalBlocker block(macroList_);
    delete macroList_->takeItem(d);
  }
  const int current = d_.store.lock()->currentMacro;
  SelectMacroRow(current);
  if (macroList_->count() > 0) {
    macroNameEdit_->setText(macroList_->item(std::min(current, macroList_->count() - 1))->text());
  } else {
    macroNameEdit_->clear();
    ShowRepeatField(0, 1);
  }
  ShowMacroSteps(current);
}

void AdvancedPage::ApplyRepeatCount() {
  if (!HasControls()) return;
  int32_t v = ReadDecimal(repeatCountEdit_->text().toStdString());
  if (v < MIN_REPEAT_COUNT || v > MAX_REPEAT_COUNT) {
    v = std::clamp<int32_t>(v, MIN_REPEAT_COUNT, MAX_REPEAT_COUNT);
    repeatCountEdit_->setText(QString::number(v));
  }
  SetRepeatCount(d_.store, v, d_.macroPath);
}

void AdvancedPage::SwitchRepeatMode() {
  const uint8_t mode = ToggleRepeatMode(d_.store, d_.macroPath);
  uint16_t count = 1;
  {
    auto table = d_.store.lock();
    if (table->currentMacro >= 0 && table->currentMacro < MACRO_SLOTS) {
      count = table->macros[table->currentMacro].repeatCount;
    }
  }
  ShowRepeatField(mode, count);
  Repaint();
}

void AdvancedPage::ShowRepeatField(uint8_t repeatMode, uint16_t repeatCount) {
  if (!repeatCountEdit_) return;
  const bool counted = repeatMode == 1;
  repeatCountEdit_->setText(QString::number(counted ? repeatCount : 1));
  repeatCountEdit_->setEnabled(counted);
}

void AdvancedPage::ImportMacros() {
  // Loading over the table would mix another file's macro into the one being recorded.
  if (recording() || !d_.chooseFile) return;
  const std::optional<std::string> path = d_.chooseFile(FileDialogRequest{
      FileDialogKind::Open, MACRO_FILE_FILTER_NAME, MACRO_FILE_FILTER_PATTERN, "", d_.exeDir, false});
  if (!path) return;
  if (!ImportMacroFile(d_.store, *path, d_.macroPath, [this](std::string_view text) { Message(text); }))
    return;
  RefreshMacroList();
  Repaint();
}

void AdvancedPage::ExportMacros() {
  if (!d_.chooseFile) return;
  const std::optional<std::string> path =
      d_.chooseFile(FileDialogRequest{FileDialogKind::Save, MACRO_FILE_FILTER_NAME, MACRO_FILE_FILTER_PATTERN,
                                      MACRO_FILE_EXTENSION, d_.exeDir, true});
  if (path) SaveMacros(d_.store, *path);
}

// ---- Step rows ------------------------------------------------------------------------------

void AdvancedPage::ShowMacroSteps(int m) {
  counts_ = {};
  if (!HasControls()) return;
  stepList_->clear();
  shownMacro_ = m;
  if (!IsInSlotRange(m)) return;
  MacroRecord macro = CopyOf(d_.store, m);
  // A recording stores its step count only when it stops: a list refilled meanwhile shows the
  // steps so far, so that later rows still line up with their steps.
  if (recording() && m == recorder_.recordMacro())
    macro.stepCount = static_cast<uint8_t>(recorder_.recordedSteps());
  if (macro.stepCount == 0) return;
  for (const std::string& row : MacroStepRows(macro, counts_))
    stepList_->addItem(QString::fromStdString(row));
  Repaint();
  stepList_->selectRow(recording() ? stepList_->count() - 1 : selectedRow_);
  ShowRepeatField(macro.repeatMode, macro.repeatCount);
}

void AdvancedPage::AddStepRows(int m, int k) {
  if (!IsInSlotRange(m)) return;
  std::vector<std::string> rows;
  AppendStepRows(CopyOf(d_.store, m), k, rows, counts_);
  if (HasControls() && shownMacro_ == m) {
    for (const std::string& row : rows) stepList_->addItem(QString::fromStdString(row));
    stepList_->selectRow(recording() ? stepList_->count() - 1 : selectedRow_);
  }
  Repaint();
}

// ---- Recording ------------------------------------------------------------------------------

void AdvancedPage::ToggleRecording() {
  if (stepList_) stepList_->setFocus();
  if (!macroList_ || macroList_->count() == 0) return;
  if (recording()) {
    StopRecording();
  } else {
    StartRecording(std::max(macroList_->currentRow(), 0));
  }
  Repaint();
}

bool AdvancedPage::StartRecording(int d) {
  if (d < 0 || d >= MAX_MACROS) return false;
  std::string whyNot = NO_KEY_SOURCE_TEXT;
  const bool taken =
      keys_ && keys_->start(
                   [this](const KeyEvent& key) {
                     RecordKeyMessage(key.down ? KeyMessage::KeyDown : KeyMessage::KeyUp, key.vk);
                   },
                   whyNot);
  if (!taken) {
    // Recording nothing while the user types would look like a broken recorder.
    Message(whyNot);
    return false;
  }
  {
    auto table = d_.store.lock();
    recorder_.StartRecording(d, table->macros[d]);
    table->currentMacro = d;
  }
  counts_ = {};
  ShowRepeatField(0, 1);
  if (stepList_) {
    stepList_->clear();
    // Where only keys typed into this window are taken, the empty list says so until the first one.
    stepList_->setEmptyText(QString::fromStdString(keys_->recordingHint()));
  }
  shownMacro_ = d;
  return true;
}

void AdvancedPage::StopRecording() {
  if (keys_) keys_->stop();
  if (stepList_) stepList_->setEmptyText({});
  const int m = recorder_.recordMacro();
  ChangeMacros(d_.store, d_.macroPath, [&](MacroTable& table) { recorder_.StopRecording(table.macros[m]); });
}

void AdvancedPage::RecordKeyMessage(KeyMessage msg, uint8_t key) {
  if (!recording()) return;
  const int m = recorder_.recordMacro();
  RecordOutcome outcome;
  {
    auto table = d_.store.lock();
    outcome = recorder_.RecordKeyMessage(msg, key, table->macros[m]);
  }
  if (outcome.kind == RecordOutcome::Recorded) AddStepRows(m, outcome.step);
}

// ---- Step menu ------------------------------------------------------------------------------

void AdvancedPage::OpenStepMenu(QPoint screenPos) {
  if (recording() || !HasControls()) return;
  QWidget* client = stepList_->viewport();
  const QRect r(client->mapToGlobal(QPoint(0, 0)), client->size());
  const int row = RowAtPoint(stepList_->rowHeight(), stepList_->topRow(), screenPos.y(), r.top());
  selectedRow_ = row;
  stepList_->selectRow(row);
  menu_.menuRowCount = stepList_->count();

  int32_t id = 0;
  if (r.contains(screenPos) && (row < menu_.menuRowCount || menu_.menuRowCount == 0) && d_.showStepMenu) {
    id = d_.showStepMenu(screenPos);
  }
  if (!HasControls()) return;
  menu_.menuRow = stepList_->selectedRow();
  const int macroRow = macroList_->currentRow();
  menu_.menuMacro = macroRow < 0 ? -1 : std::min(macroRow, MAX_MACROS - 1);
  menu_.menuStep = MenuStepOfRow(menu_.menuRow);
  if (id != 0) RunStepCommand(id);
}

void AdvancedPage::RunStepCommand(int32_t id) {
  if (recording()) return;
  const std::optional<StepCommand> command = FindStepCommand(id);
  if (!command) return;
  if (command->kind == StepCommandKind::EditDelay) {
    BeginDelayEdit();
    return;
  }
  // Without a selected macro the commands name no slot.
  if (!IsInSlotRange(menu_.menuMacro)) return;
  switch (command->kind) {
    case StepCommandKind::InsertBefore:
      InsertStepAndShow(menu_.menuStep, command->key, command->action);
      break;
    case StepCommandKind::InsertAfter:
      if (stepList_ && stepList_->count() > 0) {
        InsertStepAndShow(menu_.menuStep + 1, command->key, command->action);
      } else {
        InsertStepAndShow(0, command->key, command->action, /*selectFirst=*/true);
      }
      break;
    case StepCommandKind::Delete:
      DeleteStepAndShow();
      break;
    case StepCommandKind::EditDelay:
      break;
  }
}

void AdvancedPage::InsertStepAndShow(int p, uint8_t key, uint8_t action, bool selectFirst) {
  const int m = menu_.menuMacro;
  bool inserted = false;
  {
    auto table = d_.store.lock();
    inserted = InsertStep(table->macros[m], p, key, action, selectedRow_);
  }
  if (inserted) {
    SaveMacros(d_.store, d_.macroPath);
    if (selectFirst) selectedRow_ = 0;
  } else {
    Message(OVERFLOW_TEXT);
  }
  ShowMacroSteps(m);
}

void AdvancedPage::DeleteStepAndShow() {
  const int m = menu_.menuMacro;
  ChangeMacros(d_.store, d_.macroPath,
               [&](MacroTable& table) { DeleteStep(table.macros[m], menu_.menuStep, selectedRow_); });
  ShowMacroSteps(m);
}

void AdvancedPage::BeginDelayEdit() {
  if (recording() || !stepList_ || menu_.menuRowCount == 0 || !IsDelayRow(selectedRow_)) return;
  editedRow_ = selectedRow_;
  editedMacro_ = menu_.menuMacro;
  stepList_->characterMessage(CEditableListBox::BEGIN_EDIT_CHARACTER);
}

void AdvancedPage::StoreEditedDelay() {
  const int m = editedMacro_;
  const int row = editedRow_;
  if (!HasControls() || !IsInSlotRange(m)) return;
  // Only a delay row holds a delay; any other row would store its text as one.
  if (!IsDelayRow(row) || row >= stepList_->count()) return;
  const int s = StepOfRow(row);
  if (s < 0 || s >= MAX_STEPS) return;
  const uint16_t delay = EditedDelayValue(stepList_->item(row)->text().toStdString());
  bool changed = false;
  {
    auto table = d_.store.lock();
    changed = table->macros[m].delays[s] != delay;
    table->macros[m].delays[s] = delay;
  }
  if (changed) SaveMacros(d_.store, d_.macroPath);
  // Queued: an edit can end inside the list's own scrolling or resizing, which must not find its
  // rows replaced under it; and a list that meanwhile shows another macro, or a recording, keeps it.
  QMetaObject::invokeMethod(
      this,
      [this, m] {
        if (HasControls() && shownMacro_ == m && !recording()) ShowMacroSteps(m);
      },
      Qt::QueuedConnection);
}

// ---- Window ---------------------------------------------------------------------------------

void AdvancedPage::Repaint() {
  d_.ui.repaint();
}

void AdvancedPage::Message(std::string_view text) {
  d_.ui.message(text);
}

}  // namespace tamblo
