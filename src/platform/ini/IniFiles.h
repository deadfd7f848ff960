#pragma once
// The settings-file layer: config.ini and the macro files are read whole, edited in memory and
// replaced whole through one FileWriter. A read sees every save handed in before it, written or
// not yet. Edits take turns, so a record copied inside an edit reaches the file in the order the
// copies were taken.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ini/FileWriter.h"
#include "platform/ini/IniDocument.h"

namespace tamblo {

inline constexpr const char* BACKUP_SUFFIX = ".bak";

class IniFiles {
 public:
  explicit IniFiles(FileWriter& writer) : writer_(writer) {}

  // The bytes path holds, or will hold once the saves handed in are written.
  FileContents read(const std::string& path) const;
  // Nothing when the file is missing or cannot be read.
  std::optional<IniDocument> load(const std::string& path) const;

  // Reads path (a missing file is an empty document), lets edit change it and hands the result to
  // the writer, all in one turn. A result equal to the file's bytes writes nothing. A file that
  // exists but cannot be read is left alone (writing would replace what it holds) and reported as
  // a failed save. Returns whether the file is, or will be, as edited.
  bool update(const std::string& path, const std::function<void(IniDocument&)>& edit);

  // Keeps the bytes path holds now as path + ".bak" (one generation, replaced whole), before path
  // itself is replaced. Returns whether there was a file to keep.
  bool keepBackup(const std::string& path);

  void flush() { writer_.flush(); }

 private:
  FileWriter& writer_;
  std::mutex turn_;
};

// Writes on the caller's thread and reports no failure: for tools and for records no program
// has given a writer of its own.
IniFiles& DirectIniFiles();

}  // namespace tamblo
