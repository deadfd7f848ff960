#include "ui/mainwindow/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tamblo {

QString InstallSongFont() {
  const QStringList families = QFontDatabase::families();
  QString face;
  if (families.contains(PREFERRED_SONG_FACE)) {
    face = PREFERRED_SONG_FACE;
  } else {
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty()) face = chinese.front();
  }
  if (face.isEmpty()) return {};
  QFont::insertSubstitution(SONG_FONT_FAMILY, face);
  QFont::insertSubstitution(SONG_FONT_ALIAS, face);
  return face;
}

QFont SongFont() {
  QFont font(SONG_FONT_FAMILY, SONG_FONT_POINTS);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace tamblo
