#include "ui/menus/CMenuDlg.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "ui/menus/CSubMenuDlg.h"
#include "ui/menus/KeepCode1.h"
#include "ui/menus/MenuPaint.h"
#include "ui/menus/PopupPlacement.h"
#include "ui/menus/SkinnedPaint.h"

namespace tamblo {

namespace {
// Used when neither the mask nor the normal picture can be decoded: ten rows of 28 pixels, so
// the menu still works on a plain surface.
const QSize FALLBACK_MENU_SIZE(180, 280);
}  // namespace

CMenuDlg::CMenuDlg(const PopupMenuServices& services, PopupMenuState& state, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::ToolTip | Qt::FramelessWindowHint),
      services_(services),
      state_(state),
      mainWindow_(mainWindow) {
  // A popup without a pointer grab, placed relative to the main window (a non-grabbing xdg_popup on
  // Wayland, an unmanaged window on X11): no taskbar entry, and the main window keeps taking clicks
  // while it is open.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the window with its picture
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

CMenuDlg::~CMenuDlg() = default;

CSubMenuDlg* CMenuDlg::subMenu() const {
  return subMenu_;
}

void CMenuDlg::OnInitDialog() {
  setWindowTitle(QString::fromLatin1(FUNCTION_MENU_TITLE));
  const QSize mask = FirstImageSize(LoadSkinImage(services_.skinDir, MENU_MASK),
                                    LoadSkinImage(services_.skinDir, MENU_NORMAL), FALLBACK_MENU_SIZE);
  geometry_ = FunctionMenuGeometryFromMask(mask.width(), mask.height());
  state_.functionMenuHover = NO_REGION;
  // A new menu starts with no row seen, so the first row the pointer reaches is highlighted
  // and opens its sub-menu even when it was the last row of the previous menu.
  state_.functionMenuLastHover = NO_REGION;
  state_.functionMenuPressed = false;
}

void CMenuDlg::ShowAt(QPoint anchor) {
  const MenuRect visible = VisiblePart(FUNCTION_MENU_WINDOW_WIDTH, FUNCTION_MENU_WINDOW_HEIGHT,
                                       geometry_.menuWidth, geometry_.menuHeight);
  const QSize size(visible.width, visible.height);
  setGeometry(QRect(PlacePopup(anchor, size, this), size));
  if (visible.width > 0 && visible.height > 0) show();
}

void CMenuDlg::Destroy() {
  if (subMenu_) subMenu_->Destroy();
  state_.subMenuOpen = false;
  hide();
  deleteLater();
}

void CMenuDlg::paintEvent(QPaintEvent*) {
  const QImage normal = LoadSkinImage(services_.skinDir, MENU_NORMAL);
  const QImage rowImage =
      LoadSkinImage(services_.skinDir, state_.functionMenuPressed ? MENU_DOWN : MENU_OVER);
  const QFont font = MenuFont();
  const MenuPaintPlan plan =
      PlanFunctionMenuPaint(geometry_, state_.functionMenuHover, state_.functionMenuPressed,
                            services_.layout.functionNames, MeasurerFor(font));
  QPainter painter(this);
  PaintMenuPlan(painter, size(), normal, rowImage, plan, font);
}

void CMenuDlg::Repaint() {
  update();
  if (state_.subMenuOpen) {
    state_.subMenuOpen = false;
    if (subMenu_) subMenu_->Destroy();
  }
  if (SubMenuGroupFor(state_.functionMenuHover, 0)) OpenSubMenu();
}

void CMenuDlg::OpenSubMenu() {
  const int macroCount = services_.macros.macroCount();
  const auto offset = SubMenuOffset(state_.functionMenuHover, geometry_, macroCount);
  if (!offset) return;
  subMenu_ = new CSubMenuDlg(services_, state_, this, mainWindow_);
  state_.subMenuOpen = true;
  subMenu_->OnInitDialog();
  // Beside the menu; where the screen ends on the right, on the menu's left instead.
  subMenu_->ShowAt(geometry().topLeft() + QPoint(offset->x, offset->y), geometry().left());
}

bool CMenuDlg::HandOutside(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) return false;
  if (subMenu_ && subMenu_->isVisible()) {
    const QPoint global = event->globalPosition().toPoint();
    const QPoint local = subMenu_->mapFromGlobal(global);
    if (subMenu_->rect().contains(local)) {
      QMouseEvent handed(event->type(), QPointF(local), QPointF(global), event->button(), event->buttons(),
                         event->modifiers());
      QCoreApplication::sendEvent(subMenu_, &handed);
    }
  }
  return true;
}

void CMenuDlg::mouseMoveEvent(QMouseEvent* event) {
  if (HandOutside(event)) return;
  const QPoint p = event->position().toPoint();
  state_.functionMenuHover =
      RowAt(p.x(), p.y(), geometry_.menuWidth, geometry_.menuRowHeight, FUNCTION_MENU_HIT_ROWS);
  if (state_.functionMenuHover != state_.functionMenuLastHover) {
    state_.functionMenuLastHover = state_.functionMenuHover;
    Repaint();
  }
}

void CMenuDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  state_.functionMenuPressed = true;
  Repaint();
}

void CMenuDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || HandOutside(event)) return;
  state_.functionMenuPressed = false;
  Repaint();
  const auto code = DirectChoiceCode(state_.functionMenuHover);
  if (!code) return;
  {
    auto locked = services_.settings.lock();
    AssignFunction(locked->settings.keyFunction, state_.selectedSlot, *code);
  }
  // The slot lies outside the area the menu uncovers: ask for a paint so it shows the new name.
  if (mainWindow_) mainWindow_->update();
  Destroy();
}

}  // namespace tamblo
