#include "skin/SkinRecordReader.h"

#include <filesystem>
#include <system_error>

#include "platform/ini/IniFile.h"

namespace tamblo {

void ReportMissingLayoutFile(const std::string& file, Ui& ui) {
  ui.message(std::string(MESSAGE_LAYOUT_FILE_MISSING) + "\n" + file);
  ui.closeProgram();
}

std::optional<IniDocument> LoadLayoutFile(const std::string& file, Ui& ui) {
  std::error_code error;
  std::optional<IniDocument> doc;
  if (std::filesystem::is_regular_file(file, error)) doc = IniFile::load(file);
  if (!doc) ReportMissingLayoutFile(file, ui);
  return doc;
}

SkinRecord ReadSkinRecord(const IniDocument& layoutFile, std::string_view section, int index, Ui& ui) {
  SplitSkinRecordResult split =
      SplitSkinRecord(layoutFile.get(section, std::to_string(index), SKIN_RECORD_BUFFER));
  if (split.tooManyCommas) {
    ui.message(MESSAGE_LAYOUT_RECORD_BAD);
  }
  return std::move(split.record);
}

std::optional<SkinRecord> ReadSkinRecord(const std::string& file, std::string_view section, int index,
                                         Ui& ui) {
  const std::optional<IniDocument> layoutFile = LoadLayoutFile(file, ui);
  if (!layoutFile) return std::nullopt;
  return ReadSkinRecord(*layoutFile, section, index, ui);
}

}  // namespace tamblo
