#include "platform/ini/IniFile.h"

#include <mutex>
#include <optional>

#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniDocument.h"

namespace tamblo {
namespace {

// Writes are read-modify-write of the whole file: two threads writing at once would lose one
// update, so the program's writes take turns. Reads need no turn, a replacement is atomic.
std::mutex writeTurn;

// Nothing when the file exists but cannot be read: writing then would replace what it holds.
std::optional<IniDocument> LoadDocument(const std::string& path) {
  const FileContents contents = ReadWholeFile(path);
  switch (contents.status) {
    case ReadStatus::Ok:
      return IniDocument::parse(contents.bytes);
    case ReadStatus::Missing:
      return IniDocument();
    case ReadStatus::Failed:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<IniDocument> IniFile::load(const std::string& path) {
  const FileContents contents = ReadWholeFile(path);
  if (contents.status != ReadStatus::Ok) return std::nullopt;
  return IniDocument::parse(contents.bytes);
}

std::string IniFile::read(const std::string& path, std::string_view section, std::string_view key,
                          std::size_t bufferSize) {
  const auto doc = LoadDocument(path);
  return doc ? doc->get(section, key, bufferSize) : std::string();
}

void IniFile::write(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value) {
  std::lock_guard turn(writeTurn);
  auto doc = LoadDocument(path);
  if (!doc) return;
  doc->set(section, key, value);
  ReplaceFileAtomically(path, doc->serialize());
}

void IniFile::writeBatch(const std::string& path, std::span<const IniWrite> writes) {
  if (writes.empty()) return;
  std::lock_guard turn(writeTurn);
  auto doc = LoadDocument(path);
  if (!doc) return;
  for (const IniWrite& entry : writes) doc->set(entry.section, entry.key, entry.value);
  ReplaceFileAtomically(path, doc->serialize());
}

}  // namespace tamblo
