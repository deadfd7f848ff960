#pragma once
// Reads one record of a layout file, reporting through the window the two failures users see.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "skin/SkinRecord.h"

namespace tamblo {

inline constexpr std::string_view MESSAGE_LAYOUT_FILE_MISSING = "找不到配置文件";
inline constexpr std::string_view MESSAGE_LAYOUT_RECORD_BAD = "加载ini错误！";

// Record `index` (key "%d") of `section` in the layout file at `file`. A missing file shows
// "找不到配置文件", runs the close procedure and gives nothing. A record with more than six commas
// shows "加载ini错误！" and is still taken from its first six commas. A missing key gives an
// all-empty record.
std::optional<SkinRecord> ReadSkinRecord(const std::string& file, std::string_view section, int index,
                                         Ui& ui);

}  // namespace tamblo
