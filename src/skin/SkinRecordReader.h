#pragma once
// Reads one record of a layout file, reporting through the window the two failures users see.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "platform/ini/IniDocument.h"
#include "skin/SkinRecord.h"

namespace tamblo {

inline constexpr std::string_view MESSAGE_LAYOUT_FILE_MISSING = "找不到配置文件";
inline constexpr std::string_view MESSAGE_LAYOUT_RECORD_BAD = "加载ini错误！";

// "找不到配置文件" with the path looked for on a second line, then the close procedure.
void ReportMissingLayoutFile(const std::string& file, Ui& ui);

// The layout file at `file`, read once for all its records. A file that is missing, or cannot be
// read, is reported as missing and gives nothing.
std::optional<IniDocument> LoadLayoutFile(const std::string& file, Ui& ui);

// Record `index` (key "%d") of `section` of a layout file. A record with more than six commas
// shows "加载ini错误！" and is still taken from its first six commas. A missing key gives an
// all-empty record.
SkinRecord ReadSkinRecord(const IniDocument& layoutFile, std::string_view section, int index, Ui& ui);

// Both of the above for one record.
std::optional<SkinRecord> ReadSkinRecord(const std::string& file, std::string_view section, int index,
                                         Ui& ui);

}  // namespace tamblo
