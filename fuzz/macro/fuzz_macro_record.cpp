// Any text as a macro file value: decoding never fails, and what it decodes to survives encoding
// and decoding again byte for byte.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "macro/MacroCodec.h"
#include "macro/MacroName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const tamblo::MacroRecord record = tamblo::DecodeMacroRecord(text);
  const std::string encoded = tamblo::EncodeMacroRecord(record);
  if (encoded.size() != static_cast<std::size_t>(tamblo::MACRO_ENCODED_LENGTH)) abort();
  if (!(tamblo::DecodeMacroRecord(std::string_view(encoded)) == record)) abort();
  tamblo::MacroNameUtf8(record);
  tamblo::MacroRecord renamed = record;
  tamblo::SetMacroName(renamed, tamblo::MacroNameOf(record));
  if (tamblo::MacroNameOf(renamed) != tamblo::CutMacroName(tamblo::MacroNameOf(record))) abort();
  return 0;
}
