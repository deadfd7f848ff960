#include "platform/ini/IniDocument.h"

#include <algorithm>

namespace tamblo {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view UTF16LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16BE_BOM = "\xFE\xFF";
constexpr std::string_view DEFAULT_NEWLINE = "\r\n";  // what the files are written with elsewhere

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Names and values never carry a line break into the file: it would start a line of its own.
std::string_view FirstLine(std::string_view text) {
  return text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
}

// A section header's name, or nothing for any other line.
std::optional<std::string_view> HeaderName(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::string_view inner = trimmed.substr(1);
  return Trim(inner.substr(0, std::min(inner.find(']'), inner.size())));
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string_view> KeyName(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(text.substr(0, equals));
  if (key.empty() || key.front() == ';') return std::nullopt;
  return key;
}

std::string_view ValueOf(std::string_view text) {
  return Trim(text.substr(text.find('=') + 1));
}

// UTF-16 written without a byte-order mark (some Windows tools do): the ASCII text of an
// initialisation file then has a zero byte in every pair, after the character in little-endian
// order and before it in big-endian. 8-bit text has no zero bytes at all.
constexpr std::size_t UTF16_SNIFF_PAIRS = 512;

std::optional<TextEncoding> Utf16WithoutBom(std::string_view bytes) {
  const std::size_t pairs = std::min(bytes.size() / 2, UTF16_SNIFF_PAIRS);
  if (pairs == 0) return std::nullopt;
  std::size_t zeroFirst = 0;
  std::size_t zeroSecond = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    zeroFirst += bytes[2 * i] == '\0';
    zeroSecond += bytes[2 * i + 1] == '\0';
  }
  // Most pairs carry an ASCII character; the other byte of a pair is zero only for NUL itself.
  const auto mostly = [pairs](std::size_t count) { return count * 2 > pairs; };
  const auto rarely = [pairs](std::size_t count) { return count * 8 < pairs; };
  if (mostly(zeroSecond) && rarely(zeroFirst)) return TextEncoding::Utf16Le;
  if (mostly(zeroFirst) && rarely(zeroSecond)) return TextEncoding::Utf16Be;
  return std::nullopt;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
  IniDocument doc;
  std::size_t unit = 1;
  bool allValid = false;  // the whole file is valid UTF-8: every line is its own text
  if (bytes.starts_with(UTF16LE_BOM)) {
    doc.encoding_ = TextEncoding::Utf16Le, doc.bom_ = UTF16LE_BOM, unit = 2;
  } else if (bytes.starts_with(UTF16BE_BOM)) {
    doc.encoding_ = TextEncoding::Utf16Be, doc.bom_ = UTF16BE_BOM, unit = 2;
  } else if (bytes.starts_with(UTF8_BOM)) {
    doc.encoding_ = TextEncoding::Utf8, doc.bom_ = UTF8_BOM;
  } else if (const auto wide = Utf16WithoutBom(bytes)) {
    doc.encoding_ = *wide, unit = 2;
  } else {
    doc.encoding_ = IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Gb18030;
    allValid = doc.encoding_ == TextEncoding::Utf8;
  }
  bytes.remove_prefix(doc.bom_.size());

  const std::string newlineUnit = EncodeText("\n", doc.encoding_);
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.size();
    if (unit == 1) {
      const std::size_t newline = bytes.find('\n', start);
      if (newline != std::string_view::npos) end = newline + 1;
    } else {
      for (std::size_t pos = start; pos + unit <= bytes.size(); pos += unit) {
        if (bytes.substr(pos, unit) == newlineUnit) {
          end = pos + unit;
          break;
        }
      }
    }
    Line line;
    line.raw = std::string(bytes.substr(start, end - start));
    // Most lines are their own text: no second copy of them (a file may hold lines of megabytes).
    line.rawIsText = doc.encoding_ == TextEncoding::Utf8      ? allValid || IsValidUtf8(line.raw)
                     : doc.encoding_ == TextEncoding::Gb18030 ? IsAscii(line.raw)
                                                              : false;
    if (!line.rawIsText) line.decoded = DecodeText(line.raw, doc.encoding_);
    const std::string& text = line.rawIsText ? line.raw : line.decoded;
    if (text.ends_with('\n')) line.ending = text.ends_with("\r\n") ? "\r\n" : "\n";
    if (!line.rawIsText) line.decoded.resize(line.decoded.size() - line.ending.size());
    doc.lines_.push_back(std::move(line));
    start = end;
  }
  return doc;
}

std::optional<IniDocument::Span> IniDocument::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = HeaderName(lines_[i].text());
    if (!name || !EqualNoCase(*name, section)) continue;
    Span span{i, i + 1};
    while (span.end < lines_.size() && !HeaderName(lines_[span.end].text())) ++span.end;
    return span;
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Span& span, std::string_view key) const {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto name = KeyName(lines_[i].text());
    if (name && EqualNoCase(*name, key)) return i;
  }
  return std::nullopt;
}

bool IniDocument::hasSection(std::string_view section) const {
  return findSection(section).has_value();
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
  const auto span = findSection(section);
  if (!span) return std::nullopt;
  const auto index = findKey(*span, key);
  if (!index) return std::nullopt;
  return std::string(ValueOf(lines_[*index].text()));
}

std::string IniDocument::get(std::string_view section, std::string_view key, std::size_t bufferSize) const {
  if (bufferSize == 0) return {};
  std::string text = value(section, key).value_or(std::string());
  text.resize(Utf8PrefixForUnits(text, bufferSize - 1));
  return text;
}

std::string_view IniDocument::newline() const {
  for (const Line& line : lines_) {
    if (!line.ending.empty()) return line.ending;
  }
  return DEFAULT_NEWLINE;
}

IniDocument::Line IniDocument::makeLine(std::string text, std::string ending) const {
  Line line;
  line.raw = EncodeText(text + ending, encoding_);
  line.decoded = std::move(text);
  line.ending = std::move(ending);
  return line;
}

void IniDocument::ensureEnding(std::size_t index) {
  Line& line = lines_[index];
  if (!line.ending.empty()) return;
  // A UTF-16 file cut after half a unit: re-encode the line so the new ending starts on a unit.
  const bool wide = encoding_ == TextEncoding::Utf16Le || encoding_ == TextEncoding::Utf16Be;
  if (wide && line.raw.size() % 2 != 0) line.raw = EncodeText(line.text(), encoding_);
  line.ending = std::string(newline());
  line.raw += EncodeText(line.ending, encoding_);
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  section = FirstLine(section);
  key = FirstLine(key);
  value = FirstLine(value);
  const std::string ending(newline());
  const auto span = findSection(section);
  if (!span) {
    if (!lines_.empty()) ensureEnding(lines_.size() - 1);
    lines_.push_back(makeLine("[" + std::string(section) + "]", ending));
    lines_.push_back(makeLine(std::string(key) + "=" + std::string(value), ending));
    return;
  }
  if (const auto index = findKey(*span, key)) {
    Line& line = lines_[*index];
    // The key and the blanks around the "=" keep their spelling; only the value changes.
    const std::string_view old = line.text();
    std::size_t valueStart = old.find('=') + 1;
    while (valueStart < old.size() && (old[valueStart] == ' ' || old[valueStart] == '\t')) ++valueStart;
    const std::string text = std::string(old.substr(0, valueStart)) + std::string(value);
    line = makeLine(text, line.ending);
    return;
  }
  // A new key follows the last non-blank line of its section, before any blank separator lines.
  std::size_t at = span->end;
  while (at > span->header + 1 && Trim(lines_[at - 1].text()).empty()) --at;
  ensureEnding(at - 1);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                makeLine(std::string(key) + "=" + std::string(value), ending));
}

std::string IniDocument::serialize() const {
  std::size_t size = bom_.size();
  for (const Line& line : lines_) size += line.raw.size();
  std::string bytes;
  bytes.reserve(size);
  bytes += bom_;
  for (const Line& line : lines_) bytes += line.raw;
  return bytes;
}

}  // namespace tamblo
