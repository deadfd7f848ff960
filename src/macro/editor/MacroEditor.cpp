#include "macro/editor/MacroEditor.h"

#include <algorithm>
#include <chrono>

#include "macro/MacroFile.h"
#include "macro/MacroName.h"
#include "macro/MacroTableOps.h"
#include "macro/editor/DecimalText.h"

namespace tamblo {
namespace {

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MacroRecord CopyOf(MacroStore& store, int m) {
  auto table = store.lock();
  return table->macros[m];
}

bool IsInSlotRange(int m) {
  return m >= 0 && m < MACRO_SLOTS;
}

}  // namespace

MacroEditor::MacroEditor(MacroEditorDeps deps)
    : d_(std::move(deps)), keys_(std::move(d_.keys)), recorder_(d_.clock ? d_.clock : SteadyMilliseconds) {
  resetSelectedRow();
}

MacroEditor::~MacroEditor() {
  if (recording()) StopRecording();
}

void MacroEditor::attach(MacroEditorHost* host) {
  host_ = host;
}

std::string MacroEditor::recordingHint() const {
  return keys_ ? keys_->recordingHint() : std::string();
}

// ---- Controls -------------------------------------------------------------------------------

void MacroEditor::controlsCreated() {
  shown_ = true;
  // New controls are empty: the view starts again from what they show.
  MacroEditorView fresh;
  fresh.macroListFill = view_.macroListFill + 1;
  fresh.macroSelectionSet = view_.macroSelectionSet + 1;
  fresh.nameSet = view_.nameSet + 1;
  fresh.repeatSet = view_.repeatSet + 1;
  fresh.stepListFill = view_.stepListFill + 1;
  fresh.stepSelectionSet = view_.stepSelectionSet + 1;
  view_ = std::move(fresh);
  Publish();
}

void MacroEditor::controlsLeaving() {
  if (recording()) StopRecording();
  Publish();
}

void MacroEditor::controlsDestroyed() {
  shown_ = false;
  shownMacro_ = -1;
}

void MacroEditor::resetSelectedRow() {
  auto table = d_.store.lock();
  const int current = table->currentMacro;
  selectedRow_ = current >= 0 && current < MAX_MACROS ? LastEventRow(table->macros[current]) : 0;
}

// ---- Macro list -----------------------------------------------------------------------------

void MacroEditor::SelectMacroRow(int32_t row) {
  if (!shown_) return;
  const int32_t count = static_cast<int32_t>(view_.macroNames.size());
  view_.selectedMacro = row >= 0 && row < count ? row : -1;
  ++view_.macroSelectionSet;
}

void MacroEditor::refreshMacroList() {
  if (!shown_) return;
  view_.macroNames.clear();
  ++view_.macroListFill;
  view_.selectedMacro = -1;
  const MacroTable table = d_.store.snapshot();
  for (int i = 0; i < table.macroCount && i < MAX_MACROS; ++i)
    view_.macroNames.emplace_back(MacroNameOf(table.macros[i]));
  if (!view_.macroNames.empty()) {
    const int count = static_cast<int>(view_.macroNames.size());
    const int s = std::clamp(table.currentMacro, 0, count - 1);
    d_.store.lock()->currentMacro = s;
    SelectMacroRow(s);
    SelectMacro();
  }
  Publish();
}

void MacroEditor::macroRowChosen(int32_t row) {
  if (!shown_) return;
  view_.selectedMacro = row;  // the list shows it already
  SelectMacro();
  Publish();
}

void MacroEditor::SelectMacro() {
  if (!shown_) return;
  const int row = view_.selectedMacro;
  if (row < 0 || row >= static_cast<int>(view_.macroNames.size())) return;
  d_.store.lock()->currentMacro = row;
  SetName(view_.macroNames[row]);
  showMacroSteps(row);
}

void MacroEditor::SetName(std::u16string name) {
  view_.name = std::move(name);
  ++view_.nameSet;
}

void MacroEditor::newMacro(std::u16string_view typedName) {
  if (!shown_) return;
  if (host_) host_->focus(EditorControl::MacroList);
  const AddedMacro result = AddMacro(d_.store, typedName, d_.macroPath);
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
    ClearStepRows();
    counts_ = {};
    shownMacro_ = result.index;
    std::u16string stored(MacroNameOf(CopyOf(d_.store, result.index)));  // the name as it was cut
    view_.macroNames.push_back(stored);
    SetName(std::move(stored));
  }
  SelectMacroRow(result.index);
  if (!result.added) showMacroSteps(result.index);
  Publish();
}

void MacroEditor::deleteMacro() {
  if (!shown_ || view_.macroNames.empty() || recording()) return;
  const int d = view_.selectedMacro;
  if (d < 0 || d >= static_cast<int>(view_.macroNames.size()) || !RemoveMacro(d_.store, d, d_.macroPath))
    return;
  view_.macroNames.erase(view_.macroNames.begin() + d);
  const int current = d_.store.lock()->currentMacro;
  SelectMacroRow(current);
  const int count = static_cast<int>(view_.macroNames.size());
  if (count > 0) {
    SetName(view_.macroNames[std::min(current, count - 1)]);
  } else {
    SetName({});
    ShowRepeatField(0, 1);
  }
  showMacroSteps(current);
  Publish();
}

void MacroEditor::applyRepeatCount(std::string_view typedCount) {
  if (!shown_) return;
  int32_t v = ReadDecimal(typedCount);
  if (v < MIN_REPEAT_COUNT || v > MAX_REPEAT_COUNT) {
    v = std::clamp<int32_t>(v, MIN_REPEAT_COUNT, MAX_REPEAT_COUNT);
    view_.repeatText = std::to_string(v);
    ++view_.repeatSet;
    Publish();
  }
  SetRepeatCount(d_.store, v, d_.macroPath);
}

void MacroEditor::switchRepeatMode() {
  const uint8_t mode = ToggleRepeatMode(d_.store, d_.macroPath);
  uint16_t count = 1;
  {
    auto table = d_.store.lock();
    if (table->currentMacro >= 0 && table->currentMacro < MACRO_SLOTS) {
      count = table->macros[table->currentMacro].repeatCount;
    }
  }
  ShowRepeatField(mode, count);
  Publish();
  Repaint();
}

void MacroEditor::ShowRepeatField(uint8_t repeatMode, uint16_t repeatCount) {
  if (!shown_) return;
  const bool counted = repeatMode == 1;
  view_.repeatText = std::to_string(counted ? repeatCount : 1);
  view_.repeatEnabled = counted;
  ++view_.repeatSet;
}

void MacroEditor::importMacros() {
  // Loading over the table would mix another file's macro into the one being recorded.
  if (recording() || !host_) return;
  const std::optional<std::string> path = host_->chooseFile(FileDialogRequest{
      FileDialogKind::Open, MACRO_FILE_FILTER_NAME, MACRO_FILE_FILTER_PATTERN, "", d_.exeDir, false});
  if (!path) return;
  if (!ImportMacroFile(d_.store, *path, d_.macroPath, [this](std::string_view text) { Message(text); }))
    return;
  refreshMacroList();
  Repaint();
}

void MacroEditor::exportMacros() {
  if (!host_) return;
  const std::optional<std::string> path =
      host_->chooseFile(FileDialogRequest{FileDialogKind::Save, MACRO_FILE_FILTER_NAME,
                                          MACRO_FILE_FILTER_PATTERN, MACRO_FILE_EXTENSION, d_.exeDir, true});
  if (path) SaveMacros(d_.store, *path);
}

// ---- Step rows ------------------------------------------------------------------------------

void MacroEditor::ClearStepRows() {
  view_.stepRows.clear();
  ++view_.stepListFill;
}

void MacroEditor::SelectStepRow(int32_t row) {
  view_.selectedStepRow = row;
  ++view_.stepSelectionSet;
}

void MacroEditor::showMacroSteps(int32_t m) {
  counts_ = {};
  if (!shown_) return;
  ClearStepRows();
  shownMacro_ = m;
  if (IsInSlotRange(m)) {
    MacroRecord macro = CopyOf(d_.store, m);
    // A recording stores its step count only when it stops: a list refilled meanwhile shows the
    // steps so far, so that later rows still line up with their steps.
    if (recording() && m == recorder_.recordMacro())
      macro.stepCount = static_cast<uint8_t>(recorder_.recordedSteps());
    if (macro.stepCount != 0) {
      view_.stepRows = MacroStepRows(macro, counts_);
      Repaint();
      SelectStepRow(recording() ? static_cast<int32_t>(view_.stepRows.size()) - 1 : selectedRow_);
      ShowRepeatField(macro.repeatMode, macro.repeatCount);
    }
  }
  Publish();
}

void MacroEditor::AddStepRows(int32_t m, int32_t k) {
  if (!IsInSlotRange(m)) return;
  std::vector<std::string> rows;
  AppendStepRows(CopyOf(d_.store, m), k, rows, counts_);
  if (shown_ && shownMacro_ == m) {
    view_.stepRows.insert(view_.stepRows.end(), rows.begin(), rows.end());
    SelectStepRow(recording() ? static_cast<int32_t>(view_.stepRows.size()) - 1 : selectedRow_);
    Publish();
  }
  Repaint();
}

// ---- Recording ------------------------------------------------------------------------------

void MacroEditor::toggleRecording() {
  if (host_) host_->focus(EditorControl::StepList);
  if (!shown_ || view_.macroNames.empty()) return;
  if (recording()) {
    StopRecording();
  } else {
    StartRecording(std::max(view_.selectedMacro, 0));
  }
  Publish();
  Repaint();
}

void MacroEditor::endRecording() {
  if (recording()) toggleRecording();
}

void MacroEditor::windowPutAway() {
  if (!recording()) return;
  StopRecording();
  Publish();
  Repaint();
}

bool MacroEditor::StartRecording(int32_t d) {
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
  if (shown_) {
    ClearStepRows();
    // Where only keys typed into this window are taken, the empty list says so until the first one.
    view_.stepListHint = keys_->recordingHint();
  }
  shownMacro_ = d;
  return true;
}

void MacroEditor::StopRecording() {
  if (keys_) keys_->stop();
  if (shown_) view_.stepListHint.clear();
  const int m = recorder_.recordMacro();
  ChangeMacros(d_.store, d_.macroPath, [&](MacroTable& table) { recorder_.StopRecording(table.macros[m]); });
}

void MacroEditor::RecordKeyMessage(KeyMessage msg, uint8_t key) {
  if (!recording()) return;
  const int m = recorder_.recordMacro();
  RecordOutcome outcome;
  {
    auto table = d_.store.lock();
    outcome = recorder_.RecordKeyMessage(msg, key, table->macros[m]);
  }
  if (outcome.kind == RecordOutcome::Recorded) AddStepRows(m, outcome.step);
}

// ---- Window ---------------------------------------------------------------------------------

void MacroEditor::Publish() {
  if (host_ && shown_) host_->showView(view_);
}

void MacroEditor::Repaint() {
  d_.ui.repaint();
}

void MacroEditor::Message(std::string_view text) {
  d_.ui.message(text);
}

}  // namespace tamblo
