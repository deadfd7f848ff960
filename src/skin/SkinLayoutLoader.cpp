#include "skin/SkinLayoutLoader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "skin/SkinFiles.h"

namespace tamblo {

namespace {

// Keys of the four child-control records, in the order of childControlRects.
struct ChildControlKey {
  std::string_view section;
  int index;
};
constexpr std::array<ChildControlKey, CHILD_CONTROL_COUNT> CHILD_CONTROL_KEYS = {{
    {SECTION_EDIT, 3},
    {SECTION_EDIT, 4},
    {SECTION_MACRO_DISPLAY, 1},
    {SECTION_MACRO_DISPLAY, 2},
}};

// The records each layout file is read for. A file holding none of them (empty, garbage, another
// program's INI) would give a window without controls: it counts as missing.
struct RecordRange {
  std::string_view file;
  std::string_view section;
  int first;
  int last;
};
constexpr std::array<RecordRange, 5> RECORD_RANGES = {{
    {SKIN_MAIN_INI, SECTION_REGIONS, 0, MAIN_REGION_COUNT - 1},
    {SKIN_MAIN_INI, SECTION_FUNCTION_NAMES, FIRST_FUNCTION_NAME, LAST_FUNCTION_NAME},
    {SKIN_COLOR_INI, SECTION_REGIONS, 0, COLOR_REGION_COUNT - 1},
    {SKIN_ADVANCE_INI, SECTION_REGIONS, 0, ADVANCED_REGION_COUNT - 1},
    {WARNING_INI, SECTION_REGIONS, 0, WARNING_REGION_COUNT - 1},
}};

bool HasRecord(const IniDocument& doc, std::string_view section, int index) {
  const auto value = doc.value(section, std::to_string(index));
  return value && !value->empty();
}

bool HasUsableRecord(const IniDocument& doc, std::string_view file) {
  for (const RecordRange& range : RECORD_RANGES) {
    if (range.file != file) continue;
    for (int index = range.first; index <= range.last; ++index)
      if (HasRecord(doc, range.section, index)) return true;
  }
  if (file == SKIN_ADVANCE_INI) {
    for (const ChildControlKey& key : CHILD_CONTROL_KEYS)
      if (HasRecord(doc, key.section, key.index)) return true;
  }
  return false;
}

int32_t SaturatedSum(int32_t a, int32_t b) {
  const int64_t sum = int64_t{a} + int64_t{b};
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

ChildControlRect ChildControlRectFromRegion(const LayoutRegion& region) {
  return ChildControlRect{region.x, region.y, SaturatedSum(region.x, region.width),
                          SaturatedSum(region.y, region.height)};
}

SkinLayoutLoader::SkinLayoutLoader(std::string skinDir, SkinLayout& layout, Ui& ui)
    : skinDir_(std::move(skinDir)), layout_(layout), ui_(ui) {}

std::optional<SkinRecord> SkinLayoutLoader::read(std::string_view file, std::string_view section, int index) {
  if (closing_) {
    return std::nullopt;
  }
  const IniDocument* doc = layoutFile(file);
  if (!doc) {
    closing_ = true;
    return std::nullopt;
  }
  return ReadSkinRecord(*doc, section, index, ui_);
}

const IniDocument* SkinLayoutLoader::layoutFile(std::string_view file) {
  if (auto it = layoutFiles_.find(file); it != layoutFiles_.end()) return &it->second;
  const std::string path = skinDir_ + std::string(file);
  std::optional<IniDocument> doc = LoadLayoutFile(path, ui_);
  if (!doc) return nullptr;
  if (!HasUsableRecord(*doc, file)) {
    ReportMissingLayoutFile(path, ui_);
    return nullptr;
  }
  return &layoutFiles_.emplace(std::string(file), std::move(*doc)).first->second;
}

template <std::size_t N>
bool SkinLayoutLoader::readRegions(std::string_view file, std::array<LayoutRegion, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    std::optional<SkinRecord> record = read(file, SECTION_REGIONS, static_cast<int>(i));
    if (!record) {
      return false;
    }
    table[i] = RegionFromRecord(*record);
  }
  return true;
}

bool SkinLayoutLoader::readMainRegions() {
  return readRegions(SKIN_MAIN_INI, layout_.mainRegions);
}

bool SkinLayoutLoader::readFunctionNames() {
  for (int k = FIRST_FUNCTION_NAME; k <= LAST_FUNCTION_NAME; ++k) {
    std::optional<SkinRecord> record = read(SKIN_MAIN_INI, SECTION_FUNCTION_NAMES, k);
    if (!record) {
      return false;
    }
    layout_.functionNames[k] = std::move(record->fields[0]);
  }
  return true;
}

bool SkinLayoutLoader::readColorRegions() {
  return readRegions(SKIN_COLOR_INI, layout_.colorRegions);
}

bool SkinLayoutLoader::readAdvancedRegions() {
  return readRegions(SKIN_ADVANCE_INI, layout_.advancedRegions);
}

bool SkinLayoutLoader::readChildControlRecords() {
  for (std::size_t j = 0; j < CHILD_CONTROL_KEYS.size(); ++j) {
    std::optional<SkinRecord> record =
        read(SKIN_ADVANCE_INI, CHILD_CONTROL_KEYS[j].section, CHILD_CONTROL_KEYS[j].index);
    if (!record) {
      return false;
    }
    childControlRecords_[j] = RegionFromRecord(*record);
  }
  return true;
}

bool SkinLayoutLoader::setChildControlRects() {
  if (closing_) {
    return false;
  }
  for (std::size_t j = 0; j < childControlRecords_.size(); ++j) {
    layout_.childControlRects[j] = ChildControlRectFromRegion(childControlRecords_[j]);
  }
  return true;
}

bool SkinLayoutLoader::readWarningRegions() {
  return readRegions(WARNING_INI, layout_.warningRegions);
}

bool LoadSkinLayout(const std::string& skinDir, SkinLayout& layout, Ui& ui) {
  SkinLayoutLoader loader(skinDir, layout, ui);
  return loader.readMainRegions() && loader.readFunctionNames() && loader.readColorRegions() &&
         loader.readAdvancedRegions() && loader.readChildControlRecords() && loader.setChildControlRects() &&
         loader.readWarningRegions();
}

}  // namespace tamblo
