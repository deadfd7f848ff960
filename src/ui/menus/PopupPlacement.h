#pragma once
// Where a popup of the main window goes on the screen: at the place its owner asks for, kept
// inside the screen less its panels.

#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace tamblo {

// wanted: screen coordinates. flipLeftX: where the popup goes when it would stick out on the
// right. On Wayland the program cannot know where its windows are on the screen: there the popup
// stays at `wanted`, relative to its parent, and the compositor keeps it on screen.
QPoint PlacePopup(QPoint wanted, QSize size, const QWidget* popup,
                  std::optional<int> flipLeftX = std::nullopt);

}  // namespace tamblo
