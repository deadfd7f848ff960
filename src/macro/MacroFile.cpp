#include "macro/MacroFile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "macro/MacroCodec.h"
#include "platform/ini/LeadingInt.h"

namespace tamblo {
namespace {

constexpr std::size_t MACRO_VALUE_BUFFER = MACRO_ENCODED_LENGTH + 1;

struct LoadedMacros {
  int16_t macroCount = 0;
  std::vector<MacroRecord> records;
};

LoadedMacros DecodeMacroFile(const IniDocument& doc) {
  LoadedMacros loaded;
  const int32_t count = ParseLeadingInt(doc.get(MACRO_SECTION, MACRO_COUNT_KEY, MACRO_COUNT_BUFFER));
  // The table has twelve slots: a larger count loads twelve macros, a negative one none.
  loaded.macroCount = static_cast<int16_t>(std::clamp<int32_t>(count, 0, MAX_MACROS));
  for (int i = 0; i < loaded.macroCount; ++i) {
    loaded.records.push_back(
        DecodeMacroRecord(doc.get(MACRO_SECTION, std::to_string(i), MACRO_VALUE_BUFFER)));
  }
  return loaded;
}

// Reads the file without touching the table; a missing file reads as no macros after the message.
LoadedMacros ReadMacroFile(const IniFiles& files, const std::string& path, const MessageSink& message) {
  const auto doc = files.load(path);
  if (!doc) {
    if (message) message(MACRO_FILE_MISSING_TEXT);
    return {};
  }
  return DecodeMacroFile(*doc);
}

void Install(MacroTable& table, LoadedMacros&& loaded) {
  table.macroCount = loaded.macroCount;
  table.currentMacro = loaded.macroCount >= 1 ? loaded.macroCount - 1 : 0;
  for (std::size_t i = 0; i < loaded.records.size(); ++i) table.macros[i] = loaded.records[i];
}

// A count the table can take: blanks, perhaps a plus, then a digit. Anything else (nothing, letters,
// "-1") would empty the table and, saved, wipe the user's macros.
bool IsMacroCount(const std::optional<std::string>& value) {
  if (!value) return false;
  const std::string cut = value->substr(0, MACRO_COUNT_BUFFER - 1);
  const std::size_t digit = cut.find_first_not_of(" \t+");
  return digit != std::string::npos && cut[digit] >= '0' && cut[digit] <= '9';
}

}  // namespace

std::string MacroBackupText(const std::string& backupPath) {
  return "已导入宏。原来的宏已保存为：\n" + backupPath +
         "\n要找回它们，退出驱动后用这个文件替换 Macro.dat。\n\n"
         "Macros imported. The previous macros were kept as the file above; to get them back, exit "
         "the driver and put it in the place of Macro.dat.";
}

void LoadMacros(MacroTable& table, const std::string& path, const MessageSink& message) {
  Install(table, ReadMacroFile(DirectIniFiles(), path, message));
}

void LoadMacros(MacroStore& store, const std::string& path, const MessageSink& message) {
  LoadedMacros loaded = ReadMacroFile(store.files(), path, message);
  Install(*store.lock(), std::move(loaded));
}

void SaveMacros(const MacroTable& table, const std::string& path, IniFiles& files) {
  std::vector<std::pair<std::string, std::string>> values;
  values.emplace_back(MACRO_COUNT_KEY, std::to_string(table.macroCount));
  const int count = std::clamp<int>(table.macroCount, 0, MAX_MACROS);
  for (int i = 0; i < count; ++i) values.emplace_back(std::to_string(i), EncodeMacroRecord(table.macros[i]));
  files.update(path, [&](IniDocument& doc) {
    for (const auto& [key, value] : values) doc.set(MACRO_SECTION, key, value);
  });
}

void SaveMacros(MacroStore& store, const std::string& path) {
  SaveMacros(store.snapshot(), path, store.files());
}

bool ImportMacroFile(MacroStore& store, const std::string& path, const std::string& macroPath,
                     const MessageSink& message) {
  const auto doc = store.files().load(path);
  const char* refusal = !doc                                                        ? MACRO_FILE_MISSING_TEXT
                        : !IsMacroCount(doc->value(MACRO_SECTION, MACRO_COUNT_KEY)) ? NOT_A_MACRO_FILE_TEXT
                                                                                    : nullptr;
  if (refusal) {
    if (message) message(refusal);
    return false;
  }
  Install(*store.lock(), DecodeMacroFile(*doc));
  const bool kept = store.files().keepBackup(macroPath);
  SaveMacros(store, macroPath);
  if (kept && message) message(MacroBackupText(macroPath + BACKUP_SUFFIX));
  return true;
}

void ResetMacros(MacroStore& store, const std::string& defaultMacroPath, const std::string& macroPath,
                 const MessageSink& message) {
  LoadMacros(store, defaultMacroPath, message);
  SaveMacros(store, macroPath);
}

}  // namespace tamblo
