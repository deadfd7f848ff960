#pragma once
// The advanced page's child controls are white on black in the windows' "宋体".

class QWidget;

namespace tamblo {

void StyleChildControl(QWidget* control);

}  // namespace tamblo
