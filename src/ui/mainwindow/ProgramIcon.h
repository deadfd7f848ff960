#pragma once
// The program's icon (window, taskbar and tray): a mouse outline drawn at run time, so the
// program needs no icon file beside it.

#include <QIcon>

namespace tamblo {

QIcon ProgramIcon();

}  // namespace tamblo
