#include "ui/apprules/AppRulesDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/mainwindow/ChildControlStyle.h"
#include "ui/menus/MenuGradient.h"

namespace tamblo {
namespace {

constexpr int FIRST_CONFIG = 1;
constexpr int LAST_CONFIG = 5;
constexpr int LIST_MIN_HEIGHT = 140;
constexpr int DIALOG_MIN_WIDTH = 360;
constexpr int CONFIG_NAME_CHARS = 4;

QString ConfigName(int n) {
  return QString::fromUtf8("配置%1").arg(n);
}

// Buttons in the menus' item colour, white text; the rest white on black.
void StyleButton(QPushButton* button) {
  StyleChildControl(button);
  const MenuRgb fill = MENU_ITEM_FILL;
  button->setStyleSheet(QString("QPushButton { background: rgb(%1,%2,%3); color: white; border: 1px solid "
                                "white; padding: 3px 12px; } QPushButton:pressed { background: blue; }")
                            .arg(fill.r)
                            .arg(fill.g)
                            .arg(fill.b));
}

}  // namespace

AppRulesDialog::AppRulesDialog(AppRules rules, const std::vector<std::string>& runningApps,
                               const std::string& unavailable, QWidget* parent)
    : QDialog(parent), rules_(std::move(rules)) {
  setWindowTitle(QString::fromUtf8("按程序切换配置"));
  StyleChildControl(this);
  setStyleSheet(
      "QComboBox, QListWidget { background: black; color: white; border: 1px solid white; padding: 2px; }"
      "QComboBox QAbstractItemView { background: black; color: white; selection-background-color: blue; }"
      "QListWidget::item:selected { background: blue; }");
  setMinimumWidth(DIALOG_MIN_WIDTH);
  auto* layout = new QVBoxLayout(this);

  auto* intro =
      new QLabel(QString::fromUtf8(unavailable.empty() ? "窗口切换到下列程序时，自动应用对应的配置。"
                                                       : unavailable.c_str()),
                 this);
  intro->setWordWrap(true);
  StyleChildControl(intro);
  layout->addWidget(intro);

  list_ = new QListWidget(this);
  list_->setMinimumHeight(LIST_MIN_HEIGHT);
  StyleChildControl(list_);
  layout->addWidget(list_);

  auto* addRow = new QHBoxLayout;
  app_ = new QComboBox(this);
  app_->setEditable(true);
  app_->lineEdit()->setPlaceholderText(QString::fromUtf8("程序名"));
  for (const std::string& name : runningApps) app_->addItem(QString::fromStdString(name));
  app_->setCurrentIndex(-1);
  config_ = new QComboBox(this);
  for (int n = FIRST_CONFIG; n <= LAST_CONFIG; ++n) config_->addItem(ConfigName(n), n);
  auto* add = new QPushButton(QString::fromUtf8("添加"), this);
  auto* remove = new QPushButton(QString::fromUtf8("删除"), this);
  for (QWidget* w : {static_cast<QWidget*>(app_), static_cast<QWidget*>(config_)}) StyleChildControl(w);
  StyleButton(add);
  StyleButton(remove);
  addRow->addWidget(app_, 1);
  config_->setMinimumContentsLength(CONFIG_NAME_CHARS);
  addRow->addWidget(config_);
  addRow->addWidget(add);
  addRow->addWidget(remove);
  layout->addLayout(addRow);

  auto* otherRow = new QHBoxLayout;
  auto* otherLabel = new QLabel(QString::fromUtf8("其他程序："), this);
  StyleChildControl(otherLabel);
  otherwise_ = new QComboBox(this);
  otherwise_->addItem(QString::fromUtf8("上次手动应用的配置"), OTHERWISE_LAST_APPLIED);
  for (int n = FIRST_CONFIG; n <= LAST_CONFIG; ++n) otherwise_->addItem(ConfigName(n), n);
  otherwise_->setCurrentIndex(otherwise_->findData(rules_.otherwise));
  StyleChildControl(otherwise_);
  otherRow->addWidget(otherLabel);
  otherRow->addWidget(otherwise_, 1);
  layout->addLayout(otherRow);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QString::fromUtf8("确定"), QDialogButtonBox::AcceptRole);
  auto* cancel = buttons->addButton(QString::fromUtf8("取消"), QDialogButtonBox::RejectRole);
  StyleButton(ok);
  StyleButton(cancel);
  layout->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, &AppRulesDialog::addRule);
  connect(remove, &QPushButton::clicked, this, &AppRulesDialog::removeRule);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    rules_.otherwise = otherwise_->currentData().toInt();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  refill();
}

void AppRulesDialog::refill() {
  list_->clear();
  for (const AppRule& rule : rules_.rules) {
    auto* item = new QListWidgetItem(QString::fromStdString(rule.app) + "  →  " + ConfigName(rule.config));
    item->setData(Qt::UserRole, QString::fromStdString(rule.app));
    list_->addItem(item);
  }
}

void AppRulesDialog::addRule() {
  // '=' ends a name in apps.ini only at the last one, and a line break cannot be stored at all.
  const QString app = app_->currentText().trimmed().remove('\n').remove('\r');
  if (app.isEmpty() || app.startsWith('[') || app.startsWith(';') || app.startsWith('#')) return;
  rules_.set(app.toStdString(), config_->currentData().toInt());
  refill();
  app_->setCurrentIndex(-1);
  app_->clearEditText();
}

void AppRulesDialog::removeRule() {
  if (QListWidgetItem* item = list_->currentItem()) {
    rules_.remove(item->data(Qt::UserRole).toString().toStdString());
    refill();
  }
}

}  // namespace tamblo
