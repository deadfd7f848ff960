#pragma once
// The macro file (Macro.dat, skins/defMacro.dat, exported files): section "Macros", key "macroNum"
// and one 3192-digit key per macro.

#include <functional>
#include <string>
#include <string_view>

#include "macro/MacroStore.h"

namespace tamblo {

inline constexpr const char* MACRO_SECTION = "Macros";
inline constexpr const char* MACRO_COUNT_KEY = "macroNum";
inline constexpr const char* MACRO_FILE_MISSING_TEXT = "找不到配置文件";
inline constexpr const char* NOT_A_MACRO_FILE_TEXT = "无法导入：所选文件不是宏文件，现有的宏保持不变。";
inline constexpr std::size_t MACRO_COUNT_BUFFER = 3;  // two characters and the terminator

// Shows a fixed message (UTF-8) and returns once it is dismissed; the Qt shell fills it in.
using MessageSink = std::function<void(std::string_view text)>;

// Replaces macroCount, currentMacro and the slots the file names (a count above 12 loads 12, a
// negative one none). A missing file shows "找不到配置文件" and leaves an empty table.
void LoadMacros(MacroTable& table, const std::string& path, const MessageSink& message);
void LoadMacros(MacroStore& store, const std::string& path, const MessageSink& message);

// Writes macroNum and keys 0..macroCount-1 in one replacement; keys of higher indexes stay.
void SaveMacros(const MacroTable& table, const std::string& path, IniFiles& files = DirectIniFiles());
void SaveMacros(MacroStore& store, const std::string& path);

// Loads an exported macro file in place of the table and saves the table as macroPath at once,
// keeping the previous file as macroPath + ".bak" and saying so. A file that cannot be read, or
// whose "macroNum" under "Macros" is missing, empty, not a number or negative, is refused with a
// message and leaves the table and macroPath as they were: saved, an empty table would wipe the
// user's macros.
bool ImportMacroFile(MacroStore& store, const std::string& path, const std::string& macroPath,
                     const MessageSink& message);

// The macro step of the factory reset: the default macros are loaded and saved as the macro file.
// Refreshing the macro list is the caller's.
// Says where an import kept the previous macro file.
std::string MacroBackupText(const std::string& backupPath);

void ResetMacros(MacroStore& store, const std::string& defaultMacroPath, const std::string& macroPath,
                 const MessageSink& message);

}  // namespace tamblo
