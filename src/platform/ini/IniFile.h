#pragma once
// Initialisation files ("[section]" lines, "key=value" lines) read and written one value at a time,
// the way config.ini, Macro.dat and the skin layout files are used.
//
// Reads: section and key names match without regard to ASCII letter case; the value comes back
// without surrounding blanks, as UTF-8, cut to bufferSize - 1 UTF-16 units (never half a surrogate
// pair); a missing file, section or key reads as "".
// Writes: the file is created when missing, a missing section is appended at the end, an existing
// key keeps its line and gets the new value, a new key goes to the end of its section; every other
// line keeps its bytes. Each write replaces the file atomically (temporary file in the same folder,
// flushed, renamed), so a failure leaves the old file as it was. Failures are not reported.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ini/IniDocument.h"
#include "platform/ini/LeadingInt.h"

namespace tamblo {

struct IniWrite {
  std::string section;
  std::string key;
  std::string value;
};

class IniFile {
 public:
  // The whole file for several reads at once; nothing when it is missing or cannot be read.
  static std::optional<IniDocument> load(const std::string& path);

  static std::string read(const std::string& path, std::string_view section, std::string_view key,
                          std::size_t bufferSize);
  static void write(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value);
  // Several keys in one replacement of the file; the result equals the same writes made one by one.
  static void writeBatch(const std::string& path, std::span<const IniWrite> writes);
};

}  // namespace tamblo
