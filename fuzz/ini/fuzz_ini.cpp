// Any bytes as an initialisation file: reading never fails, an unchanged file serialises to the
// same bytes, a written value reads back, and writes made one by one (the file read again between
// them) give the same bytes as the same writes made at once.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

namespace {

using tamblo::IniDocument;
using tamblo::IniWrite;

// A name of letters and digits, or a value of printable ASCII, taken from the fuzzer's bytes.
std::string Take(std::string_view& data, bool name) {
  std::string out;
  const std::size_t length = data.empty() ? 0 : static_cast<uint8_t>(data[0]) % 12;
  if (!data.empty()) data.remove_prefix(1);
  for (std::size_t i = 0; i < length && !data.empty(); ++i) {
    const auto c = static_cast<uint8_t>(data[0]);
    data.remove_prefix(1);
    if (name) {
      constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
      out += letters[c % letters.size()];
    } else {
      out += static_cast<char>(' ' + c % 95);
    }
  }
  if (name && out.empty()) out = "K";
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  // The first bytes choose the writes; the rest is the file.
  std::string_view data(reinterpret_cast<const char*>(bytes), size);
  const std::size_t split = data.empty() ? 0 : static_cast<uint8_t>(data[0]) % 64;
  std::string_view control = data.substr(0, std::min(split, data.size()));
  const std::string file(data.substr(std::min(split, data.size())));

  const IniDocument original = IniDocument::parse(file);
  if (original.serialize() != file) abort();
  original.get("Init", "CurConfig", 5);
  original.get("Macros", "0", 3193);

  std::vector<IniWrite> writes;
  while (!control.empty() && writes.size() < 4) {
    IniWrite w;
    w.section = Take(control, true);
    w.key = Take(control, true);
    w.value = Take(control, false);
    writes.push_back(std::move(w));
  }

  IniDocument batch = original;
  std::string oneByOne = file;
  for (const IniWrite& w : writes) {
    batch.set(w.section, w.key, w.value);
    IniDocument step = IniDocument::parse(oneByOne);
    // Without a byte-order mark the encoding is sniffed from the bytes: binary input with zero bytes
    // may read as UTF-16 once ASCII is added. Only writes into the same reading are comparable.
    if (step.encoding() != original.encoding()) return 0;
    step.set(w.section, w.key, w.value);
    oneByOne = step.serialize();
    if (step.get(w.section, w.key, 4096) != Trimmed(w.value)) abort();
  }
  const std::string batchBytes = batch.serialize();
  if (batchBytes != oneByOne) abort();
  const IniDocument reread = IniDocument::parse(batchBytes);
  if (!writes.empty() && reread.encoding() == original.encoding()) {
    const IniWrite& last = writes.back();
    if (reread.get(last.section, last.key, 4096) != Trimmed(last.value)) abort();
  }
  return 0;
}
