#pragma once
// Skin pictures for painting. Every paint asks for its pictures again, so a file replaced on disk
// shows at the next paint; a picture is decoded again only when its file changed (another inode,
// size, modification or change time). Only the pictures of the page on show are kept: a page
// left gives its decoded pictures back (about 2 MB each).

#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>
#include <initializer_list>

namespace tamblo {

class SkinImageCache {
 public:
  using Decoder = std::function<QImage(const QString& path)>;
  explicit SkinImageCache(Decoder decode);

  // A null image when the file is missing or cannot be decoded.
  QImage get(const QString& path);
  // The picture, holding its own pixels at least within parts; elsewhere it holds nothing. For the
  // hover and pressed pictures, of which a page shows only a few small buttons: their memory is
  // spent only on the parts asked for so far (the file is decoded again when a new part is asked
  // for, and the whole decoded picture is let go).
  QImage getParts(const QString& path, const QRegion& parts);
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
    QRegion filled;  // of a partial picture: where it holds pixels
  };
  // Whether path's file is there; its stamp.
  static bool Stamp(const QString& path, FileStamp& stamp);
  Decoder decode_;
  QHash<QString, Entry> entries_;
  int decodes_ = 0;
};

}  // namespace tamblo
