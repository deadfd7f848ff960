#include "SkinDesign.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/Ui.h"
#include "platform/ini/IniFile.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLayoutLoader.h"
#include "skin/SkinRecord.h"

namespace skingen {

namespace {

// The loader's messages, for a command-line tool: printed, and any of them fails the run.
class ConsoleUi : public tamblo::Ui {
 public:
  void repaint() override {}
  void message(std::string_view text) override {
    std::fprintf(stderr, "skingen: layout: %.*s\n", static_cast<int>(text.size()), text.data());
    failed = true;
  }
  void closeProgram() override { failed = true; }
  void endProgram() override { failed = true; }
  bool failed = false;
};

constexpr const char* DECOR_SECTION = "DECOR";

Decor ReadDecor(const std::string& file, std::initializer_list<const char*> keys) {
  Decor decor;
  for (const char* key : keys) {
    const std::string value = tamblo::IniFile::read(file, DECOR_SECTION, key, tamblo::SKIN_RECORD_BUFFER);
    if (value.empty()) {
      throw std::runtime_error(file + ": [DECOR] lacks " + key);
    }
    decor.rects[key] = ToQRect(tamblo::RegionFromRecord(tamblo::SplitSkinRecord(value).record));
  }
  return decor;
}

}  // namespace

QRect Decor::at(const std::string& key) const {
  auto it = rects.find(key);
  if (it == rects.end()) {
    throw std::runtime_error("no decor rectangle " + key);
  }
  return it->second;
}

QRect ToQRect(const tamblo::LayoutRegion& region) {
  return QRect(region.x, region.y, region.width, region.height);
}

std::optional<SkinDesign> ReadSkinDesign(const std::string& layoutDir) {
  SkinDesign design;
  ConsoleUi ui;
  if (!tamblo::LoadSkinLayout(layoutDir, design.layout, ui) || ui.failed) {
    return std::nullopt;
  }
  try {
    design.mainDecor = ReadDecor(layoutDir + std::string(tamblo::SKIN_MAIN_INI),
                                 {"window", "titlebar", "sidebar", "statusbar", "panel_keys", "panel_dpi",
                                  "panel_wheel", "mouse", "menu", "submenu"});
    design.colorDecor = ReadDecor(layoutDir + std::string(tamblo::SKIN_COLOR_INI),
                                  {"panel_preview", "panel_modes", "panel_dpi", "mouse"});
    design.advancedDecor = ReadDecor(layoutDir + std::string(tamblo::SKIN_ADVANCE_INI),
                                     {"panel_macros", "panel_steps", "panel_options"});
    design.warningDecor = ReadDecor(layoutDir + std::string(tamblo::WARNING_INI), {"window"});
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "skingen: %s\n", error.what());
    return std::nullopt;
  }
  return design;
}

}  // namespace skingen
