#pragma once
// Fills the layout model from the four layout files, in steps that start-up calls one by one
// (other start-up work runs between steps 5 and 6 and between 6 and 7).

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "skin/SkinLayout.h"
#include "skin/SkinRecordReader.h"

namespace tamblo {

class SkinLayoutLoader {
 public:
  // skinDir: the skin folder without a trailing separator.
  SkinLayoutLoader(std::string skinDir, SkinLayout& layout, Ui& ui);

  // Each step returns false when the program is closing because a layout file was missing; the
  // missing file is reported once, and every later step then reads nothing.
  bool readMainRegions();          // 1: skin_main.ini BUTTONPOS 0..79 -> mainRegions
  bool readFunctionNames();        // 2: skin_main.ini FUN_STRING 1..54 -> functionNames
  bool readColorRegions();         // 3: skin_color.ini BUTTONPOS 0..11 -> colorRegions
  bool readAdvancedRegions();      // 4: skin_advance.ini BUTTONPOS 0..19 -> advancedRegions
  bool readChildControlRecords();  // 5: skin_advance.ini EDIT 3, 4 and MACRODISPLAY 1, 2
  bool setChildControlRects();     // 6: the records of step 5 -> childControlRects
  bool readWarningRegions();       // 7: LBWarning.ini BUTTONPOS 0..2 -> warningRegions

  bool closing() const { return closing_; }

 private:
  std::optional<SkinRecord> read(std::string_view file, std::string_view section, int index);
  const IniDocument* layoutFile(std::string_view file);  // read once; null when missing
  template <std::size_t N>
  bool readRegions(std::string_view file, std::array<LayoutRegion, N>& table);

  std::string skinDir_;
  SkinLayout& layout_;
  Ui& ui_;
  bool closing_ = false;
  std::map<std::string, IniDocument, std::less<>> layoutFiles_;
  std::array<LayoutRegion, CHILD_CONTROL_COUNT> childControlRecords_{};  // x, y, width, height
};

// The seven steps in order; false when the program is closing.
bool LoadSkinLayout(const std::string& skinDir, SkinLayout& layout, Ui& ui);

// {x, y, x + width, y + height}, each edge held within 32 bits.
ChildControlRect ChildControlRectFromRegion(const LayoutRegion& region);

}  // namespace tamblo
