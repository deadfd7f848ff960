#pragma once
// Skin pictures kept for painting: the parts of the hover, pressed and preview pictures a page
// shows, and the small ones whole (the page pictures themselves are read by rows at each paint,
// PaintPictures.h). Every paint asks for its pictures again, so a file replaced on disk shows at
// the next paint; a picture is decoded again only when its file changed (another inode, size,
// modification or change time). Only the pictures of the page on show are kept: a page left gives
// them back.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <future>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "skin/PictureParts.h"

namespace tamblo {

class SkinImageCache {
 public:
  using Decoder = std::function<QImage(const QString& path)>;
  using PartsDecoder = std::function<PictureParts(const QString& path, const std::vector<QRect>& rects)>;
  // Without a parts decoder, parts are cut from the whole picture decode gives.
  explicit SkinImageCache(Decoder decode, PartsDecoder decodeParts = {});

  // A null image when the file is missing or cannot be decoded.
  QImage get(const QString& path);
  // Parts of a picture (PictureParts.h): the rectangles asked for so far. Only rectangles not held
  // yet are decoded, and go below those held.
  using Parts = PictureParts;
  // A null stack when the file is missing or cannot be decoded.
  Parts getParts(const QString& path, const std::vector<QRect>& rects);
  // Starts decoding, on a thread of its own, parts a coming paint will ask for; that paint's
  // getParts takes them from there instead of decoding them itself. What an earlier prefetch of
  // the same file decoded is held first (waiting for it), and only rectangles held by neither are
  // decoded.
  void prefetchParts(const QString& path, const std::vector<QRect>& rects);
  // Releases every picture whose path is not among paths.
  void keepOnly(std::initializer_list<QString> paths);
  int decodeCount() const { return decodes_; }

 private:
  struct FileStamp {
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedNs = 0;
    long long changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
  };
  struct Entry {
    FileStamp stamp;
    QImage image;
    bool partial = false;
    Parts parts;  // of a partial picture; image is then unused
  };
  struct Prefetch {
    FileStamp stamp;  // taken before decoding
    std::future<Parts> parts;
  };
  // Whether path's file is there; its stamp.
  static bool Stamp(const QString& path, FileStamp& stamp);
  // Holds a finished prefetch of path as its entry, when the file is still the one decoded.
  void takePrefetch(const QString& path, const FileStamp& stamp);
  // The parts held for path's file as stamped; a null stack when none.
  Parts heldParts(const QString& path, const FileStamp& stamp) const;
  // Holds `more` with the parts held for path already; the whole.
  Parts addParts(const QString& path, const FileStamp& stamp, Parts more);
  Decoder decode_;
  PartsDecoder decodeParts_;
  QHash<QString, Entry> entries_;
  std::map<QString, Prefetch> prefetches_;  // waited for by their futures when dropped
  int decodes_ = 0;
};

}  // namespace tamblo
