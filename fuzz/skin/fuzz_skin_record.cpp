// Layout files from anywhere: the input is both one record value and a whole layout file whose
// region, name and child-control records are split and converted the way the loader does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini/IniDocument.h"
#include "skin/SkinLayoutLoader.h"
#include "skin/SkinRecord.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// What must hold for any value: commas only separate, fields 0..5 hold none, and with six or
// more commas the fields put back together give the value again.
void CheckSplit(std::string_view value) {
  const tamblo::SplitSkinRecordResult split = tamblo::SplitSkinRecord(value);
  const auto& f = split.record.fields;
  const auto commas = std::count(value.begin(), value.end(), ',');
  Check(split.tooManyCommas == (commas > tamblo::SKIN_RECORD_COMMAS));
  for (int k = 0; k < tamblo::SKIN_RECORD_COMMAS; ++k) Check(f[k].find(',') == std::string::npos);
  if (commas == 0) Check(f[0] == value);
  if (commas >= tamblo::SKIN_RECORD_COMMAS) {
    std::string joined;
    for (int k = 0; k < tamblo::SKIN_RECORD_COMMAS; ++k) joined += f[k] + ",";
    Check(joined + f[6] == value);
  }
  const tamblo::LayoutRegion region = tamblo::RegionFromRecord(split.record);
  const tamblo::ChildControlRect rect = tamblo::ChildControlRectFromRegion(region);
  Check(rect.left == region.x && rect.top == region.y);
  (void)region.contains(region.x, region.y);
  (void)region.contains(rect.right, rect.bottom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSplit(bytes.substr(0, std::min<size_t>(size, 4096)));

  const tamblo::IniDocument file = tamblo::IniDocument::parse(bytes);
  for (int i = 0; i < tamblo::MAIN_REGION_COUNT; ++i) {
    const std::string value = file.get("BUTTONPOS", std::to_string(i), tamblo::SKIN_RECORD_BUFFER);
    CheckSplit(value);
  }
  for (int k = tamblo::FIRST_FUNCTION_NAME; k <= tamblo::LAST_FUNCTION_NAME; ++k) {
    CheckSplit(file.get("FUN_STRING", std::to_string(k), tamblo::SKIN_RECORD_BUFFER));
  }
  for (const char* key : {"3", "4"}) CheckSplit(file.get("EDIT", key, tamblo::SKIN_RECORD_BUFFER));
  for (const char* key : {"1", "2"}) CheckSplit(file.get("MACRODISPLAY", key, tamblo::SKIN_RECORD_BUFFER));
  return 0;
}
