#pragma once
// Which configuration goes with which application in front: the rules of apps.ini, a file of
// their own beside config.ini (config.ini keeps its format). Without the file nothing switches.
//
//   [Apps]
//   firefox=2          ; application identifier = configuration 1..5
//   [Otherwise]
//   Config=0           ; for every other application; 0: the one last applied by hand

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

inline constexpr const char* APP_RULES_FILE = "apps.ini";
inline constexpr int OTHERWISE_LAST_APPLIED = 0;

struct AppRule {
  std::string app;  // as the desktop names it: X11 WM_CLASS, sway app_id
  int config = 0;   // 1..5

  friend bool operator==(const AppRule&, const AppRule&) = default;
};

struct AppRules {
  std::vector<AppRule> rules;
  int otherwise = OTHERWISE_LAST_APPLIED;

  // The rule's configuration for the first of names that has one (letter case ignored).
  std::optional<int> configFor(const std::vector<std::string>& names) const;
  // Adds or replaces the rule of app; removes it.
  void set(const std::string& app, int config);
  void remove(const std::string& app);

  friend bool operator==(const AppRules&, const AppRules&) = default;
};

struct ParsedRules {
  AppRules rules;
  std::vector<std::string> problems;  // lines that were skipped, and why
};
ParsedRules ParseAppRules(std::string_view text);
std::string SerializeAppRules(const AppRules& rules);

// Loads path (missing: no rules); saves it atomically. Problems go to standard error.
AppRules LoadAppRules(const std::string& path);
bool SaveAppRules(const std::string& path, const AppRules& rules);

}  // namespace tamblo
