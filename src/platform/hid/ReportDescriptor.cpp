#include "platform/hid/ReportDescriptor.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tamblo {

namespace {

// Item prefix: bits 0-1 size code, 2-3 type, 4-7 tag.
constexpr uint8_t LONG_ITEM_PREFIX = 0xFE;
enum ItemType : uint8_t { MAIN = 0, GLOBAL = 1, LOCAL = 2 };
enum MainTag : uint8_t { INPUT = 0x8, OUTPUT = 0x9, COLLECTION = 0xA, FEATURE = 0xB, END_COLLECTION = 0xC };
enum GlobalTag : uint8_t {
  USAGE_PAGE = 0x0,
  REPORT_SIZE = 0x7,
  REPORT_ID = 0x8,
  REPORT_COUNT = 0x9,
  PUSH = 0xA,
  POP = 0xB
};
enum LocalTag : uint8_t { USAGE = 0x0 };

// A push deeper than any real descriptor needs; more pushes are ignored so hostile input stays small.
constexpr std::size_t MAX_PUSH_DEPTH = 64;
// Far beyond what a 16-bit byte length can express, so saturating here loses nothing.
constexpr uint64_t MAX_REPORT_BITS = uint64_t{1} << 32;

struct GlobalState {
  uint32_t usagePage = 0;
  uint32_t reportSize = 0;
  uint32_t reportCount = 0;
  uint8_t reportId = 0;
};

struct PendingUsage {
  bool present = false;
  uint32_t value = 0;
  bool extended = false;  // a four-byte usage carries its own page in the high half
};

enum ReportKind { KIND_INPUT, KIND_OUTPUT, KIND_FEATURE, KIND_COUNT };

struct CollectionBuilder {
  HidCaps caps;
  std::vector<uint8_t> inputReportIds;
  std::map<uint8_t, uint64_t> bits[KIND_COUNT];  // report ID -> data bits, per kind
};

uint16_t ByteLength(const std::map<uint8_t, uint64_t>& reports) {
  uint64_t longest = 0;
  bool any = false;
  for (const auto& [id, bits] : reports) {
    any = true;
    longest = std::max(longest, (bits + 7) / 8 + 1);  // + the report ID byte
  }
  if (!any) return 0;
  return static_cast<uint16_t>(std::min<uint64_t>(longest, std::numeric_limits<uint16_t>::max()));
}

}  // namespace

HidInputFilter ReportDescriptorInfo::inputFilter(std::size_t index) const {
  HidInputFilter filter;
  filter.numberedReports = numberedReports;
  if (numberedReports && index < collections.size())
    filter.inputReportIds = collections[index].inputReportIds;
  return filter;
}

ReportDescriptorInfo ParseReportDescriptor(std::span<const uint8_t> descriptor) {
  ReportDescriptorInfo info;
  std::vector<CollectionBuilder> collections;
  GlobalState global;
  std::vector<GlobalState> pushed;
  PendingUsage firstUsage;  // a collection takes the first usage declared for it
  int depth = 0;

  std::size_t pos = 0;
  while (pos < descriptor.size()) {
    const uint8_t prefix = descriptor[pos];
    if (prefix == LONG_ITEM_PREFIX) {
      if (pos + 1 >= descriptor.size()) break;
      pos += 3 + std::size_t{descriptor[pos + 1]};
      continue;
    }
    static constexpr std::size_t DATA_SIZES[] = {0, 1, 2, 4};
    const std::size_t size = DATA_SIZES[prefix & 0x3];
    if (pos + 1 + size > descriptor.size()) break;
    uint32_t data = 0;
    for (std::size_t i = 0; i < size; ++i) data |= uint32_t{descriptor[pos + 1 + i]} << (8 * i);
    const auto type = static_cast<uint8_t>((prefix >> 2) & 0x3);
    const auto tag = static_cast<uint8_t>(prefix >> 4);
    pos += 1 + size;

    if (type == GLOBAL) {
      switch (tag) {
        case USAGE_PAGE:
          global.usagePage = data;
          break;
        case REPORT_SIZE:
          global.reportSize = data;
          break;
        case REPORT_COUNT:
          global.reportCount = data;
          break;
        case REPORT_ID:
          global.reportId = static_cast<uint8_t>(data);
          info.numberedReports = true;
          break;
        case PUSH:
          if (pushed.size() < MAX_PUSH_DEPTH) pushed.push_back(global);
          break;
        case POP:
          if (!pushed.empty()) {
            global = pushed.back();
            pushed.pop_back();
          }
          break;
        default:
          break;
      }
      continue;
    }
    if (type == LOCAL) {
      if (tag == USAGE && !firstUsage.present) firstUsage = PendingUsage{true, data, size == 4};
      continue;
    }
    if (type != MAIN) continue;  // the reserved type

    switch (tag) {
      case COLLECTION:
        if (depth == 0) {
          CollectionBuilder builder;
          builder.caps.usagePage =
              static_cast<uint16_t>(firstUsage.extended ? firstUsage.value >> 16 : global.usagePage);
          builder.caps.usage = static_cast<uint16_t>(firstUsage.value);
          collections.push_back(std::move(builder));
        }
        ++depth;
        break;
      case END_COLLECTION:
        if (depth > 0) --depth;
        break;
      case INPUT:
      case OUTPUT:
      case FEATURE: {
        if (depth == 0 || collections.empty()) break;  // outside any collection: belongs to nothing
        const ReportKind kind = tag == INPUT ? KIND_INPUT : tag == OUTPUT ? KIND_OUTPUT : KIND_FEATURE;
        CollectionBuilder& current = collections.back();
        uint64_t& bits = current.bits[kind][global.reportId];
        const uint64_t added = uint64_t{global.reportSize} * global.reportCount;
        bits = added > MAX_REPORT_BITS - bits ? MAX_REPORT_BITS : bits + added;
        if (kind == KIND_INPUT && std::find(current.inputReportIds.begin(), current.inputReportIds.end(),
                                            global.reportId) == current.inputReportIds.end()) {
          current.inputReportIds.push_back(global.reportId);
        }
        break;
      }
      default:
        break;
    }
    firstUsage = PendingUsage{};  // local items last until the next main item
  }

  for (auto& builder : collections) {
    builder.caps.inputReportByteLength = ByteLength(builder.bits[KIND_INPUT]);
    builder.caps.outputReportByteLength = ByteLength(builder.bits[KIND_OUTPUT]);
    builder.caps.featureReportByteLength = ByteLength(builder.bits[KIND_FEATURE]);
    info.collections.push_back({builder.caps, std::move(builder.inputReportIds)});
  }
  return info;
}

}  // namespace tamblo
