#include "ui/menus/MenuResources.h"

namespace tamblo {

namespace {

MenuResourceItem Command(std::u16string text, int32_t id) {
  return {std::move(text), id, {}};
}
MenuResourceItem SubMenu(std::u16string text, std::vector<MenuResourceItem> items) {
  return {std::move(text), SUB_MENU_COMMAND, std::move(items)};
}

// "左键   " › "按下  " / "释放", and the same for the right and middle buttons, from `firstId`
// on: left press, left release, right press, ...
MenuResourceItem InsertMenu(std::u16string text, int32_t firstId) {
  const auto key = [&](std::u16string name, int32_t pressId) {
    return SubMenu(std::move(name), {Command(u"按下  ", pressId), Command(u"释放", pressId + 1)});
  };
  return SubMenu(std::move(text),
                 {key(u"左键   ", firstId), key(u"右键", firstId + 2), key(u"中键", firstId + 4)});
}

std::vector<MenuResourceItem> StepContextMenu() {
  return {SubMenu(
      u"MENU_CN",
      {InsertMenu(u"选项前添加    ", CMD_BEFORE_LEFT_PRESS), InsertMenu(u"选项后添加 ", CMD_AFTER_LEFT_PRESS),
       Command(u"修改延迟", CMD_STEP_EDIT_DELAY), Command(u"删除此项", CMD_STEP_DELETE)})};
}

std::vector<MenuResourceItem> TrayMenu() {
  return {
      SubMenu(u"Menu_Tray", {Command(u"显示界面   ", CMD_TRAY_SHOW), Command(u"退出驱动", CMD_TRAY_EXIT)})};
}

}  // namespace

const std::vector<MenuResourceItem>& MenuResource(int id) {
  static const std::vector<MenuResourceItem> stepMenu = StepContextMenu();
  static const std::vector<MenuResourceItem> trayMenu = TrayMenu();
  static const std::vector<MenuResourceItem> none;
  if (id == STEP_CONTEXT_MENU_RESOURCE) return stepMenu;
  if (id == TRAY_MENU_RESOURCE) return trayMenu;
  return none;
}

}  // namespace tamblo
