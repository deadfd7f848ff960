#include "macro/MacroFile.h"

#include <algorithm>
#include <vector>

#include "macro/MacroCodec.h"
#include "platform/ini/IniFile.h"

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
LoadedMacros ReadMacroFile(const std::string& path, const MessageSink& message) {
  const auto doc = IniFile::load(path);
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

}  // namespace

void LoadMacros(MacroTable& table, const std::string& path, const MessageSink& message) {
  Install(table, ReadMacroFile(path, message));
}

void LoadMacros(MacroStore& store, const std::string& path, const MessageSink& message) {
  LoadedMacros loaded = ReadMacroFile(path, message);
  Install(*store.lock(), std::move(loaded));
}

void SaveMacros(const MacroTable& table, const std::string& path) {
  std::vector<IniWrite> writes;
  writes.push_back({MACRO_SECTION, MACRO_COUNT_KEY, std::to_string(table.macroCount)});
  const int count = std::clamp<int>(table.macroCount, 0, MAX_MACROS);
  for (int i = 0; i < count; ++i) {
    writes.push_back({MACRO_SECTION, std::to_string(i), EncodeMacroRecord(table.macros[i])});
  }
  IniFile::writeBatch(path, writes);
}

void SaveMacros(MacroStore& store, const std::string& path) {
  SaveMacros(store.snapshot(), path);
}

bool ImportMacroFile(MacroStore& store, const std::string& path, const std::string& macroPath,
                     const MessageSink& message) {
  const auto doc = IniFile::load(path);
  const char* refusal = !doc                                          ? MACRO_FILE_MISSING_TEXT
                        : !doc->value(MACRO_SECTION, MACRO_COUNT_KEY) ? NOT_A_MACRO_FILE_TEXT
                                                                      : nullptr;
  if (refusal) {
    if (message) message(refusal);
    return false;
  }
  Install(*store.lock(), DecodeMacroFile(*doc));
  SaveMacros(store, macroPath);
  return true;
}

void ResetMacros(MacroStore& store, const std::string& defaultMacroPath, const std::string& macroPath,
                 const MessageSink& message) {
  LoadMacros(store, defaultMacroPath, message);
  SaveMacros(store, macroPath);
}

}  // namespace tamblo
