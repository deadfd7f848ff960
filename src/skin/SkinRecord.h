#pragma once
// One record of a layout file: the value of one key, split at commas into seven text fields.
// Plain string logic; reading the value from its file is SkinRecordReader's job.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "skin/LayoutRegion.h"

namespace tamblo {

inline constexpr int SKIN_RECORD_FIELDS = 7;
inline constexpr int SKIN_RECORD_COMMAS = SKIN_RECORD_FIELDS - 1;  // more than this is an error
// Read buffer of a record, terminator included: a value keeps its first 259 characters.
inline constexpr std::size_t SKIN_RECORD_BUFFER = 260;

struct SkinRecord {
  std::array<std::string, SKIN_RECORD_FIELDS> fields;
};

struct SplitSkinRecordResult {
  SkinRecord record;
  bool tooManyCommas = false;  // the caller reports "加载ini错误！" and goes on
};

// Field k runs from the comma that ended field k - 1 to the next comma; with no comma after it the
// field is empty, so text after the last comma is dropped unless it is field 6 (the text after the
// sixth comma). A value without any comma is field 0 whole.
SplitSkinRecordResult SplitSkinRecord(std::string_view value);

// A region record: field 0 free text, fields 1..4 x, y, width, height, field 5 the label.
LayoutRegion RegionFromRecord(const SkinRecord& record);

}  // namespace tamblo
