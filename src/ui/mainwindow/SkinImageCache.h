#pragma once
// Skin pictures for painting. Every paint asks for its pictures again, so a file replaced on disk
// shows at the next paint; a picture is decoded again only when its file changed (another inode,
// size, modification or change time). Only the pictures of the page on show are kept: a page
// left gives its decoded pictures back (about 2 MB each).

#include <QFile>
#include <QHash>
#include <QImage>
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
  };
  Decoder decode_;
  QHash<QString, Entry> entries_;
  int decodes_ = 0;
};

}  // namespace tamblo
