#include "macro/MacroName.h"

#include <algorithm>

#include "platform/ini/TextEncoding.h"

namespace tamblo {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::u16string_view MacroNameOf(const MacroRecord& record) {
  const auto end = std::find(record.name.begin(), record.name.end(), u'\0');
  return {record.name.data(), static_cast<std::size_t>(end - record.name.begin())};
}

std::string MacroNameUtf8(const MacroRecord& record) {
  return Utf16ToUtf8(MacroNameOf(record));
}

std::u16string CutMacroName(std::u16string_view name) {
  // A name never holds the terminator itself.
  name = name.substr(0, std::min(name.find(u'\0'), name.size()));
  if (name.size() <= MAX_MACRO_NAME_UNITS) return std::u16string(name);
  std::size_t length = MAX_MACRO_NAME_UNITS;
  if (IsHighSurrogate(name[length - 1])) --length;
  return std::u16string(name.substr(0, length));
}

void SetMacroName(MacroRecord& record, std::u16string_view name) {
  const std::u16string cut = CutMacroName(name);
  std::copy(cut.begin(), cut.end(), record.name.begin());
  record.name[cut.size()] = u'\0';
}

}  // namespace tamblo
