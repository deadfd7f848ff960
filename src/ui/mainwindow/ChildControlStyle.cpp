#include "ui/mainwindow/ChildControlStyle.h"

#include <QPalette>
#include <QWidget>

#include "ui/mainwindow/Fonts.h"

namespace tamblo {

void StyleChildControl(QWidget* control) {
  control->setFont(SongFont());
  QPalette palette = control->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::AlternateBase}) {
    palette.setColor(role, Qt::black);
  }
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, Qt::white);
  }
  control->setPalette(palette);
  control->setAutoFillBackground(true);
}

}  // namespace tamblo
