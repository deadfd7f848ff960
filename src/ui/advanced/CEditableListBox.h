#pragma once
// The step list: a list box whose selected row can be edited in place. Editing begins only when
// the list is given the character code 1 (the step menu's "修改延迟"); Return keeps the typed text,
// Escape discards it, losing the focus keeps it, and scrolling or resizing the list keeps it too.
// Each end of an edit is reported with stepEditDone().

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace tamblo {

// The in-place editor over a row; asks its list to end the edit.
class CEditHelper : public QLineEdit {
  Q_OBJECT
 public:
  explicit CEditHelper(QWidget* parent);

 signals:
  void endEditRequested(bool keep);  // LBM_END_EDIT

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

class CEditableListBox : public QListWidget {
  Q_OBJECT
 public:
  // The character that asks the list to edit its selected row.
  static constexpr int BEGIN_EDIT_CHARACTER = 1;
  // The editor is this much taller than the row, above and below.
  static constexpr int EDITOR_MARGIN = 2;

  explicit CEditableListBox(QWidget* parent);

  // A character message: code 1 begins editing the selected row.
  void characterMessage(int code);
  // Ends an edit in progress; keep writes the typed text into the row when it differs.
  void endEdit(bool keep);

  int editIndex() const { return editIndex_; }
  int editRequest() const { return editRequest_; }
  CEditHelper* editor() const { return edit_; }

  // The selected row, -1 when none.
  int selectedRow() const;
  // Selects row; a row outside the list leaves no row selected.
  void selectRow(int row);
  // Height of one row, also for an empty list.
  int rowHeight() const;
  // The first visible row.
  int topRow() const;
  // Shown in the list while it has no rows; empty for none.
  void setEmptyText(const QString& text);
  QString emptyText() const { return emptyText_; }

 signals:
  void stepEditDone();  // WM_STEP_EDIT_DONE

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BeginEdit();

  QPointer<CEditHelper> edit_;
  int editIndex_ = -1;
  int editRequest_ = 0;
  QString emptyText_;
};

}  // namespace tamblo
