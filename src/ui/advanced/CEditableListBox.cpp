#include "ui/advanced/CEditableListBox.h"

#include <QPainter>

#include <QKeyEvent>
#include <QScrollBar>

namespace tamblo {

CEditHelper::CEditHelper(QWidget* parent) : QLineEdit(parent) {}

void CEditHelper::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit endEditRequested(true);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    emit endEditRequested(false);
    return;
  }
  QLineEdit::keyReleaseEvent(event);
}

void CEditHelper::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit endEditRequested(true);
}

CEditableListBox::CEditableListBox(QWidget* parent) : QListWidget(parent) {
  // Like the platform list box: one row per scroll step, so the scroll position is the top row.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

int CEditableListBox::selectedRow() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.first());
}

void CEditableListBox::selectRow(int r) {
  if (r >= 0 && r < count()) {
    setCurrentRow(r);
  } else {
    clearSelection();
  }
}

int CEditableListBox::rowHeight() const {
  if (count() > 0) return visualItemRect(item(0)).height();
  return fontMetrics().height();
}

int CEditableListBox::topRow() const {
  return verticalScrollBar()->value();
}

void CEditableListBox::characterMessage(int code) {
  editRequest_ = code;
  if (code == BEGIN_EDIT_CHARACTER) {
    BeginEdit();
    editRequest_ = 0;
  }
}

void CEditableListBox::keyPressEvent(QKeyEvent* event) {
  // Typed characters are only noted: Ctrl+A also types code 1, and must not open an editor on an
  // event row whose text would then be read as a delay.
  const QString text = event->text();
  if (!text.isEmpty()) editRequest_ = text.at(0).unicode();
  QListWidget::keyPressEvent(event);
}

void CEditableListBox::BeginEdit() {
  const int e = selectedRow();
  if (e < 0 || edit_) return;
  const QRect rect = visualItemRect(item(e)).adjusted(0, -EDITOR_MARGIN, 0, EDITOR_MARGIN);
  auto* editor = new CEditHelper(viewport());
  editor->setObjectName("stepEdit");
  editor->setFrame(true);
  editor->setFont(font());
  editor->setGeometry(rect);
  editor->setText(item(e)->text());
  editor->selectAll();
  connect(editor, &CEditHelper::endEditRequested, this, &CEditableListBox::endEdit);
  edit_ = editor;
  editIndex_ = e;
  editor->show();
  editor->setFocus(Qt::OtherFocusReason);
}

void CEditableListBox::endEdit(bool keep) {
  if (!edit_) return;
  CEditHelper* editor = edit_;
  edit_ = nullptr;  // the focus loss of hiding it below must find no edit
  if (keep && editIndex_ != -1 && editIndex_ < count() && editor->text() != item(editIndex_)->text()) {
    item(editIndex_)->setText(editor->text());
    setCurrentRow(editIndex_);
  }
  editIndex_ = -1;
  // Deleted later: this may run inside one of the editor's own event handlers.
  editor->disconnect(this);
  if (editor->hasFocus()) setFocus(Qt::OtherFocusReason);
  editor->hide();
  editor->deleteLater();
  emit stepEditDone();
}

void CEditableListBox::scrollContentsBy(int dx, int dy) {
  endEdit(true);
  QListWidget::scrollContentsBy(dx, dy);
}

void CEditableListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  endEdit(true);
}

void CEditableListBox::setEmptyText(const QString& text) {
  if (text == emptyText_) return;
  emptyText_ = text;
  viewport()->update();
}

void CEditableListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() > 0 || emptyText_.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
  const int margin = rowHeight() / 2;
  painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptyText_);
}

}  // namespace tamblo
