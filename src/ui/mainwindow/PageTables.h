#pragma once
// Read-only views of the skin's layout tables that the main window paints and hit-tests.

#include <span>
#include <string>

#include "skin/LayoutRegion.h"

namespace tamblo {

struct PageTables {
  std::span<const LayoutRegion> mainRegions;
  std::span<const LayoutRegion> colorRegions;
  std::span<const LayoutRegion> advancedRegions;
  std::span<const std::string> functionNames;  // entry 0 stays empty
};

// The entry, or an empty region when the index lies outside the table (a value read from a
// file may name one).
inline const LayoutRegion& RegionAt(std::span<const LayoutRegion> table, int index) {
  static const LayoutRegion none;
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return none;
  return table[static_cast<size_t>(index)];
}

}  // namespace tamblo
