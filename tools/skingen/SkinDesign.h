#pragma once
// Everything the generator draws from: the layout model as the program reads it, plus the drawn
// surfaces of each layout file's [DECOR] section (which the program never reads).

#include <QRect>
#include <map>
#include <optional>
#include <string>

#include "skin/SkinLayout.h"

namespace skingen {

struct Decor {
  std::map<std::string, QRect> rects;      // key -> rectangle
  QRect at(const std::string& key) const;  // throws std::runtime_error when missing
};

struct SkinDesign {
  tamblo::SkinLayout layout;
  Decor mainDecor;      // skin_main.ini
  Decor colorDecor;     // skin_color.ini
  Decor advancedDecor;  // skin_advance.ini
  Decor warningDecor;   // LBWarning.ini
};

// Reads the four layout files from layoutDir; nothing when a file is missing or a record is bad
// (the reason goes to stderr).
std::optional<SkinDesign> ReadSkinDesign(const std::string& layoutDir);

QRect ToQRect(const tamblo::LayoutRegion& region);

}  // namespace skingen
