#include "platform/ini/IniFile.h"

#include "platform/ini/IniFiles.h"

namespace tamblo {

std::optional<IniDocument> IniFile::load(const std::string& path) {
  return DirectIniFiles().load(path);
}

std::string IniFile::read(const std::string& path, std::string_view section, std::string_view key,
                          std::size_t bufferSize) {
  const auto doc = load(path);
  return doc ? doc->get(section, key, bufferSize) : std::string();
}

void IniFile::write(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value) {
  DirectIniFiles().update(path, [&](IniDocument& doc) { doc.set(section, key, value); });
}

void IniFile::writeBatch(const std::string& path, std::span<const IniWrite> writes) {
  if (writes.empty()) return;
  DirectIniFiles().update(path, [&](IniDocument& doc) {
    for (const IniWrite& entry : writes) doc.set(entry.section, entry.key, entry.value);
  });
}

}  // namespace tamblo
