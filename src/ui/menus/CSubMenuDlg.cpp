#include "ui/menus/CSubMenuDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "macro/MacroName.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "ui/menus/CMenuDlg.h"
#include "ui/menus/KeepCode1.h"
#include "ui/menus/MenuPaint.h"
#include "ui/menus/PopupPlacement.h"
#include "ui/menus/SkinnedPaint.h"

namespace tamblo {

namespace {
// Used when neither the mask nor the normal picture can be decoded: twelve rows of 28 pixels.
const QSize FALLBACK_SUB_MENU_SIZE(180, 336);
}  // namespace

CSubMenuDlg::CSubMenuDlg(const PopupMenuServices& services, PopupMenuState& state, CMenuDlg* functionMenu,
                         QWidget* mainWindow)
    : QWidget(functionMenu, Qt::ToolTip | Qt::FramelessWindowHint),
      services_(services),
      state_(state),
      functionMenu_(functionMenu),
      mainWindow_(mainWindow) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

void CSubMenuDlg::OnInitDialog() {
  const QSize mask =
      FirstImageSize(LoadSkinImage(services_.skinDir, SUB_MENU_MASK),
                     LoadSkinImage(services_.skinDir, SUB_MENU_NORMAL), FALLBACK_SUB_MENU_SIZE);
  geometry_ = SubMenuGeometryFromMask(mask.width(), mask.height());
  const int macroCount = services_.macros.macroCount();
  state_.subMenuRowCount = SubMenuRowCount(state_.functionMenuHover, macroCount, state_.subMenuRowCount);
  group_ = SubMenuGroupFor(state_.functionMenuHover, macroCount).value_or(SubMenuGroup{});
  subMenuHeight_ = SubMenuHeight(state_.subMenuRowCount, geometry_.subMenuRowHeight);
  subMenuHover_ = NO_REGION;
  // As in the function menu: a fresh sub-menu highlights the first row the pointer reaches.
  state_.subMenuLastHover = NO_REGION;
  state_.menuChoiceMade = false;
  subMenuPressed_ = false;
}

void CSubMenuDlg::ShowAt(QPoint topLeft, int menuLeft) {
  const MenuRect visible =
      VisiblePart(SUB_MENU_WINDOW_WIDTH, SUB_MENU_WINDOW_HEIGHT, geometry_.subMenuWidth, subMenuHeight_);
  const QSize size(visible.width, visible.height);
  setGeometry(QRect(PlacePopup(topLeft, size, this, menuLeft - size.width()), size));
  // A window cannot be shaped to nothing: a group without rows is simply not shown.
  if (visible.width > 0 && visible.height > 0) show();
}

void CSubMenuDlg::Destroy() {
  hide();
  deleteLater();
}

std::vector<std::string> CSubMenuDlg::MacroNames() const {
  std::vector<std::string> names;
  auto table = services_.macros.lock();
  const int count = std::clamp<int>(table->macroCount, 0, MAX_MACROS);
  for (int i = 0; i < count; ++i) names.push_back(MacroNameUtf8(table->macros[static_cast<size_t>(i)]));
  return names;
}

void CSubMenuDlg::paintEvent(QPaintEvent*) {
  const QImage normal = LoadSkinImage(services_.skinDir, SUB_MENU_NORMAL);
  const QImage rowImage = LoadSkinImage(services_.skinDir, subMenuPressed_ ? SUB_MENU_DOWN : SUB_MENU_OVER);
  const QFont font = MenuFont();
  const std::vector<std::string> macroNames = group_.macros ? MacroNames() : std::vector<std::string>{};
  const MenuPaintPlan plan = PlanSubMenuPaint(geometry_, group_, subMenuHover_, subMenuPressed_,
                                              services_.layout.functionNames, macroNames, MeasurerFor(font));
  QPainter painter(this);
  PaintMenuPlan(painter, size(), normal, rowImage, plan, font);
}

void CSubMenuDlg::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  subMenuHover_ =
      RowAt(p.x(), p.y(), geometry_.subMenuWidth, geometry_.subMenuRowHeight, state_.subMenuRowCount);
  if (subMenuHover_ != state_.subMenuLastHover) {
    state_.subMenuLastHover = subMenuHover_;
    update();
  }
}

void CSubMenuDlg::leaveEvent(QEvent*) {
  subMenuHover_ = NO_REGION;
  state_.subMenuLastHover = NO_REGION;
  update();
}

void CSubMenuDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  subMenuPressed_ = true;
  update();
}

void CSubMenuDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  subMenuPressed_ = false;
  const auto choice = SubMenuChoiceCode(state_.functionMenuHover, subMenuHover_, state_.subMenuRowCount,
                                        state_.lastSubMenuChoice);
  if (!choice) {  // the line below the last row: no function to give
    update();
    return;
  }
  if (choice->fromGroup) state_.lastSubMenuChoice = choice->code;
  {
    auto locked = services_.settings.lock();
    AssignFunction(locked->settings.keyFunction, state_.selectedSlot, choice->code);
  }
  state_.menuChoiceMade = true;
  update();
  // The function menu hides now; the main window's paint, forced here, destroys it (and this
  // sub-menu with it) and shows the new function in the slot before the menus vanish.
  if (functionMenu_) functionMenu_->close();
  if (mainWindow_) mainWindow_->repaint();
  Destroy();
}

}  // namespace tamblo
