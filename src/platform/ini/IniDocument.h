#pragma once
// One initialisation file in memory: its lines with their original bytes, for lookups and for
// edits that leave untouched lines byte for byte as they were. No file access here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/TextEncoding.h"

namespace tamblo {

class IniDocument {
 public:
  IniDocument() = default;
  // Decodes UTF-8 (with or without BOM), UTF-16LE/BE (with a BOM, or recognised by the zero
  // bytes of its ASCII text), and otherwise GB18030.
  static IniDocument parse(std::string_view bytes);

  bool hasSection(std::string_view section) const;
  // The whole trimmed value (UTF-8), or nothing when the section or key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // What a read with a buffer of bufferSize characters gives: trimmed, cut, "" when missing.
  std::string get(std::string_view section, std::string_view key, std::size_t bufferSize) const;

  void set(std::string_view section, std::string_view key, std::string_view value);
  // The file's bytes in its own encoding (new documents: UTF-8 without BOM, CRLF lines).
  std::string serialize() const;
  // How the file's bytes were read (by their byte-order mark, or sniffed without one).
  TextEncoding encoding() const { return encoding_; }

 private:
  struct Line {
    std::string raw;         // bytes as in the file, line ending included
    std::string decoded;     // UTF-8, line ending removed; empty when rawIsText
    std::string ending;      // "\r\n", "\n" or "" (last line without one), as UTF-8
    bool rawIsText = false;  // raw is already UTF-8: text() is raw without its ending
    std::string_view text() const {
      return rawIsText ? std::string_view(raw).substr(0, raw.size() - ending.size())
                       : std::string_view(decoded);
    }
  };
  struct Span {  // lines [header, end) of one section
    std::size_t header = 0;
    std::size_t end = 0;
  };

  std::optional<Span> findSection(std::string_view section) const;
  std::optional<std::size_t> findKey(const Span& span, std::string_view key) const;
  Line makeLine(std::string text, std::string ending) const;
  void ensureEnding(std::size_t index);
  std::string_view newline() const;

  TextEncoding encoding_ = TextEncoding::Utf8;
  std::string bom_;
  std::vector<Line> lines_;
};

}  // namespace tamblo
