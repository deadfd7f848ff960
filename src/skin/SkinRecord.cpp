#include "skin/SkinRecord.h"

#include <algorithm>

#include "platform/ini/LeadingInt.h"

namespace tamblo {

SplitSkinRecordResult SplitSkinRecord(std::string_view value) {
  SplitSkinRecordResult result;
  auto& fields = result.record.fields;
  result.tooManyCommas = std::count(value.begin(), value.end(), ',') > SKIN_RECORD_COMMAS;

  std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) {
    fields[0] = std::string(value);
    return result;
  }
  std::size_t start = 0;
  for (int k = 0; k < SKIN_RECORD_COMMAS; ++k) {
    if (comma == std::string_view::npos) {
      return result;  // this field and all after it stay empty
    }
    fields[k] = std::string(value.substr(start, comma - start));
    start = comma + 1;
    comma = value.find(',', start);
  }
  fields[SKIN_RECORD_COMMAS] = std::string(value.substr(start));
  return result;
}

LayoutRegion RegionFromRecord(const SkinRecord& record) {
  const auto& f = record.fields;
  return LayoutRegion{ParseLeadingInt(f[1]), ParseLeadingInt(f[2]), ParseLeadingInt(f[3]),
                      ParseLeadingInt(f[4]), f[5]};
}

}  // namespace tamblo
