#pragma once
// Parts of a skin picture, for the hover and pressed pictures of which a page shows only a few
// small buttons: the rectangles asked for, stacked one under another in one small picture.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

namespace tamblo {

struct PictureParts {
  // Transparent where a rectangle reaches beyond the picture: a copy from there draws nothing, as
  // from the whole picture.
  QImage stack;
  std::vector<std::pair<QRect, QPoint>> places;  // a rectangle of the picture, where it lies in stack
  // Where rect lies in stack; null when it is not held.
  const QPoint* find(const QRect& rect) const;
};

// below's rectangles under above's, in one stack; above's keep their places.
PictureParts JoinParts(const PictureParts& above, const PictureParts& below);
// The rectangles of whole, in the order given; a null stack for a null picture.
PictureParts StackParts(const QImage& whole, const std::vector<QRect>& rects);
// The same from the file at path: a JPEG is decoded only from the first rectangle's top down to
// the last one's bottom, and never held whole. A null stack when the file is missing or cannot be decoded.
PictureParts DecodeSkinImageParts(const QString& path, const std::vector<QRect>& rects);

}  // namespace tamblo
