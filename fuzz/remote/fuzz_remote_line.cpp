// Bytes from any program of the user reach the driver's socket, and apps.ini is the user's text:
// any bytes must parse without a crash or a sanitizer report, within the line limit, and what
// parses must come back the same when written again.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "focus/AppRules.h"
#include "focus/SwayIpc.h"
#include "remote/LineReader.h"
#include "remote/RemoteProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  tamblo::LineReader reader(tamblo::MAX_LINE_BYTES);
  for (const std::string& line : reader.feed(bytes)) {
    if (line.size() >= tamblo::MAX_LINE_BYTES) std::abort();
    const tamblo::ParsedRequest parsed = tamblo::ParseRequest(line);
    if (parsed.request) {
      std::string again = tamblo::FormatRequest(*parsed.request);
      again.pop_back();
      if (tamblo::ParseRequest(again).request != parsed.request) std::abort();
    }
    if (const auto answer = tamblo::ParseAnswer({line})) tamblo::FormatAnswer(*answer);
  }

  const tamblo::ParsedRules rules = tamblo::ParseAppRules(bytes);
  if (tamblo::ParseAppRules(tamblo::SerializeAppRules(rules.rules)).rules != rules.rules) std::abort();

  tamblo::SwayFrameReader frames;
  frames.feed(bytes);
  return 0;
}
