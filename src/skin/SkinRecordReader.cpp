#include "skin/SkinRecordReader.h"

#include <filesystem>
#include <system_error>

#include "platform/ini/IniFile.h"

namespace tamblo {

std::optional<SkinRecord> ReadSkinRecord(const std::string& file, std::string_view section, int index,
                                         Ui& ui) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    ui.message(MESSAGE_LAYOUT_FILE_MISSING);
    ui.closeProgram();
    return std::nullopt;
  }
  const std::string value = IniFile::read(file, section, std::to_string(index), SKIN_RECORD_BUFFER);
  SplitSkinRecordResult split = SplitSkinRecord(value);
  if (split.tooManyCommas) {
    ui.message(MESSAGE_LAYOUT_RECORD_BAD);
  }
  return std::move(split.record);
}

}  // namespace tamblo
