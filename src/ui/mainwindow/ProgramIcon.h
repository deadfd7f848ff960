#pragma once
// The program's icon (window, taskbar and tray): a mouse outline drawn at run time, so the
// program needs no icon file beside it.

#include <QIcon>

namespace tamblo {

// The sizes it is drawn at, the largest last.
inline constexpr int PROGRAM_ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128};

QIcon ProgramIcon();

}  // namespace tamblo
