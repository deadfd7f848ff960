#pragma once
// The one way skin pictures are loaded: decoded from disk at the picture's own size, unscaled.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace tamblo {

// skinDir + name (name starts with "/"). A missing or undecodable file gives a null QImage; every
// user draws nothing from a null image and takes its size as 0 x 0.
QImage LoadSkinImage(const std::string& skinDir, std::string_view name);
// The same for a whole path.
QImage LoadSkinImageFile(const QString& path);
// Rows [top, bottom) of the picture at path, in bands of full rows: `band` gets each with the
// picture row it starts at. A JPEG is decoded a few rows at a time and never whole, nor above top
// (a page's picture is 1.4 MB whole); other formats are decoded whole and handed over as one band.
// A JPEG's colour bands are opaque RGB32, the window buffer's format: drawn without conversion.
// False when the file is missing or cannot be decoded.
using PictureBand = std::function<void(int y, const QImage& band)>;
bool DecodeSkinImageRows(const QString& path, int top, int bottom, const PictureBand& band);
// The size of skinDir + name from its header, without decoding its pixels; invalid where
// LoadSkinImage would give a null image for a missing or unreadable file.
QSize SkinImageSize(const std::string& skinDir, std::string_view name);
// An opaque picture (32-bit, no alpha) at three bytes a pixel, for pictures kept for repaints:
// about 0.5 MB less for a whole page, a fraction of a millisecond more to draw. Other pictures as
// they are.
QImage PackedPicture(const QImage& image);

}  // namespace tamblo
