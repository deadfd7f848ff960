#include "platform/ini/IniFiles.h"

namespace tamblo {

FileContents IniFiles::read(const std::string& path) const {
  if (auto bytes = writer_.pending(path)) return {ReadStatus::Ok, std::move(*bytes), 0};
  return writer_.files().read(path);
}

std::optional<IniDocument> IniFiles::load(const std::string& path) const {
  const FileContents contents = read(path);
  if (contents.status != ReadStatus::Ok) return std::nullopt;
  return IniDocument::parse(contents.bytes);
}

bool IniFiles::update(const std::string& path, const std::function<void(IniDocument&)>& edit) {
  const std::lock_guard turn(turn_);
  const FileContents contents = read(path);
  if (contents.status == ReadStatus::Failed) {
    writer_.report({path, contents.error});
    return false;
  }
  IniDocument doc = IniDocument::parse(contents.bytes);
  edit(doc);
  std::string bytes = doc.serialize();
  if (contents.status == ReadStatus::Ok && bytes == contents.bytes) return true;
  writer_.replace(path, std::move(bytes));
  return true;
}

bool IniFiles::keepBackup(const std::string& path) {
  const std::lock_guard turn(turn_);
  FileContents contents = read(path);
  if (contents.status != ReadStatus::Ok) return false;
  writer_.replace(path + BACKUP_SUFFIX, std::move(contents.bytes));
  return true;
}

IniFiles& DirectIniFiles() {
  static PosixFileSystem disk;
  static FileWriter writer(disk, FileWriter::Mode::CallerThread);
  static IniFiles files(writer);
  return files;
}

}  // namespace tamblo
