#include "skin/SkinImage.h"

#include <QFile>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>

#include "skin/JpegDecoder.h"

namespace tamblo {
namespace {

// Rows decoded at a time when a picture is read by rows: 75 kB for a page 800 pixels wide at four
// bytes a pixel. Bands of 100 kB left the heap about 0.4 MB larger once the pages had been shown.
constexpr int BAND_ROWS = 24;

// The signatures of the formats skins use. Naming the format spares Qt asking every image plugin
// whether it can read the file, which loads all of them (and the SVG module) into the process.
struct Signature {
  const char* bytes;
  size_t length;
  const char* format;
};
constexpr std::array<Signature, 4> SIGNATURES{{
    {"\xFF\xD8\xFF", 3, "jpeg"},
    {"\x89PNG", 4, "png"},
    {"BM", 2, "bmp"},
    {"GIF8", 4, "gif"},
}};
constexpr qint64 SIGNATURE_BYTES = 4;

// Empty when the file starts with none of them: Qt then decides from the content as usual.
QByteArray FormatOf(QFile& file) {
  char head[SIGNATURE_BYTES] = {};
  const qint64 got = file.peek(head, SIGNATURE_BYTES);
  for (const Signature& s : SIGNATURES) {
    if (got >= static_cast<qint64>(s.length) && std::memcmp(head, s.bytes, s.length) == 0) return s.format;
  }
  return {};
}

// The format comes from the file's bytes, so a picture saved under another extension still loads.
template <typename Use>
auto WithReader(const QString& path, Use use) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    QImageReader missing(path);
    return use(missing);
  }
  const QByteArray format = FormatOf(file);
  QImageReader reader(&file, format);
  reader.setDecideFormatFromContent(format.isEmpty());
  reader.setAutoDetectImageFormat(format.isEmpty());
  reader.setAutoTransform(false);  // the picture's own pixels, as stored
  return use(reader);
}

// How colour rows are laid out: kept pictures at three bytes a pixel; bands, which are drawn and let
// go, in the window buffer's own format, so that drawing one copies it instead of converting it.
enum class ColourRows { Kept, Drawn };

// Rows [first, end) of a JPEG into an image of `height` rows: colour as `colour` says, grey at one
// byte a pixel (as Qt's reader gives it). Nothing when it is too large.
std::optional<JpegRequest> RowsInto(const JpegHeader& header, int first, int end, int height,
                                    ColourRows colour, QImage& image) {
  const bool grey = header.grey();
  const bool drawn = colour == ColourRows::Drawn;
  image = QImage(header.width, height,
                 grey    ? QImage::Format_Grayscale8
                 : drawn ? QImage::Format_RGB32
                         : QImage::Format_RGB888);
  if (image.isNull()) return std::nullopt;
  return JpegRequest{first, end, grey ? JpegPixels::Grey : drawn ? JpegPixels::Rgb32 : JpegPixels::Rgb};
}

// Rows in a QImage may be padded; the decoder's are not.
void CopyRow(QImage& image, int line, const uint8_t* pixels) {
  std::memcpy(image.scanLine(line), pixels, static_cast<size_t>(image.width()) * (image.depth() / CHAR_BIT));
}

// A JPEG straight into the format it is kept in. Nothing when libjpeg does not take the file.
std::optional<QImage> DecodeJpegPicture(const QString& path) {
  QImage image;
  const auto begin = [&image](const JpegHeader& header) {
    return RowsInto(header, 0, header.height, header.height, ColourRows::Kept, image);
  };
  const auto row = [&image](int y, const uint8_t* pixels) { CopyRow(image, y, pixels); };
  if (!DecodeJpegRows(QFile::encodeName(path).toStdString(), begin, row) || image.isNull())
    return std::nullopt;
  return image;
}

}  // namespace

QImage LoadSkinImageFile(const QString& path) {
  if (std::optional<QImage> jpeg = DecodeJpegPicture(path)) return *std::move(jpeg);
  return WithReader(path, [](QImageReader& reader) { return reader.read(); });
}

bool DecodeSkinImageRows(const QString& path, int top, int bottom, const PictureBand& band) {
  QImage rows;  // the band being filled
  int rowsTop = 0, filled = 0;
  bool any = false;
  const auto begin = [&](const JpegHeader& header) {
    const int first = std::clamp(top, 0, header.height), end = std::clamp(bottom, first, header.height);
    return RowsInto(header, first, end, std::min(BAND_ROWS, std::max(end - first, 1)), ColourRows::Drawn,
                    rows);
  };
  const auto row = [&](int y, const uint8_t* pixels) {
    if (filled == 0) rowsTop = y;
    CopyRow(rows, filled, pixels);
    any = true;
    if (++filled == rows.height()) {
      band(rowsTop, rows);
      filled = 0;
    }
  };
  const bool read = DecodeJpegRows(QFile::encodeName(path).toStdString(), begin, row);
  if (filled > 0) band(rowsTop, rows.copy(0, 0, rows.width(), filled));
  if (read && !rows.isNull()) return true;
  if (any) return false;  // broken part way: what was read is shown
  const QImage whole = LoadSkinImageFile(path);
  if (whole.isNull()) return false;
  band(0, whole);
  return true;
}

QImage LoadSkinImage(const std::string& skinDir, std::string_view name) {
  return LoadSkinImageFile(QString::fromStdString(skinDir + std::string(name)));
}

QSize SkinImageSize(const std::string& skinDir, std::string_view name) {
  const QString path = QString::fromStdString(skinDir + std::string(name));
  // A JPEG's header from libjpeg: Qt's reader would load its image plugins for it.
  QSize jpeg;
  const auto header = [&jpeg](const JpegHeader& h) -> std::optional<JpegRequest> {
    jpeg = QSize(h.width, h.height);
    return std::nullopt;
  };
  if (DecodeJpegRows(QFile::encodeName(path).toStdString(), header, [](int, const uint8_t*) {}) &&
      !jpeg.isEmpty())
    return jpeg;
  return WithReader(path, [](QImageReader& reader) {
    // A header that names a size is not yet a picture: the size counts only when it can be read.
    const QSize size = reader.canRead() ? reader.size() : QSize();
    return size.isValid() && !size.isEmpty() ? size : QSize();
  });
}

QImage PackedPicture(const QImage& image) {
  if (image.format() != QImage::Format_RGB32) return image;
  QImage packed(image.size(), QImage::Format_RGB888);
  if (packed.isNull()) return image;
  // Row by row here: QImage's own conversion hands large pictures to worker threads.
  for (int y = 0; y < image.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = packed.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      *to++ = static_cast<uchar>(qRed(from[x]));
      *to++ = static_cast<uchar>(qGreen(from[x]));
      *to++ = static_cast<uchar>(qBlue(from[x]));
    }
  }
  return packed;
}

}  // namespace tamblo
