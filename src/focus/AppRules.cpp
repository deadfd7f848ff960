#include "focus/AppRules.h"

#include <algorithm>
#include <cstdio>

#include "platform/ini/AtomicFile.h"

namespace tamblo {
namespace {

constexpr int FIRST_CONFIG = 1;
constexpr int LAST_CONFIG = 5;
constexpr std::string_view APPS_SECTION = "Apps";
constexpr std::string_view OTHERWISE_SECTION = "Otherwise";
constexpr std::string_view OTHERWISE_KEY = "Config";

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::optional<int> Number(std::string_view text, int low, int high) {
  if (text.size() != 1 || text.front() < '0' || text.front() > '9') return std::nullopt;
  const int n = text.front() - '0';
  if (n < low || n > high) return std::nullopt;
  return n;
}

}  // namespace

std::optional<int> AppRules::configFor(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    for (const AppRule& rule : rules) {
      if (!name.empty() && SameName(rule.app, name)) return rule.config;
    }
  }
  return std::nullopt;
}

void AppRules::set(const std::string& app, int config) {
  for (AppRule& rule : rules) {
    if (SameName(rule.app, app)) {
      rule.config = config;
      return;
    }
  }
  rules.push_back({app, config});
}

void AppRules::remove(const std::string& app) {
  std::erase_if(rules, [&](const AppRule& rule) { return SameName(rule.app, app); });
}

ParsedRules ParseAppRules(std::string_view text) {
  ParsedRules parsed;
  std::string section;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    const auto problem = [&](const std::string& why) {
      parsed.problems.push_back("line " + std::to_string(lineNumber) + ": " + why);
    };
    if (line.front() == '[' && line.back() == ']') {
      section = std::string(Trim(line.substr(1, line.size() - 2)));
      continue;
    }
    const std::size_t equals = line.rfind('=');  // identifiers may hold '=', numbers never do
    if (equals == std::string_view::npos) {
      problem("not a name=number line");
      continue;
    }
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (SameName(section, APPS_SECTION)) {
      const auto config = Number(value, FIRST_CONFIG, LAST_CONFIG);
      if (key.empty() || !config) {
        problem("a rule needs an application and a configuration 1 to 5");
        continue;
      }
      parsed.rules.set(std::string(key), *config);
    } else if (SameName(section, OTHERWISE_SECTION) && SameName(key, OTHERWISE_KEY)) {
      const auto config = Number(value, OTHERWISE_LAST_APPLIED, LAST_CONFIG);
      if (!config) {
        problem("Config is 0 (the one applied last) or a configuration 1 to 5");
        continue;
      }
      parsed.rules.otherwise = *config;
    }
  }
  return parsed;
}

std::string SerializeAppRules(const AppRules& rules) {
  std::string text =
      "; Configurations by the application in front: application=configuration (1-5).\n"
      "[Apps]\n";
  for (const AppRule& rule : rules.rules) text += rule.app + "=" + std::to_string(rule.config) + "\n";
  text += "\n; For every other application; 0: the configuration last applied by hand.\n[Otherwise]\n";
  text += std::string(OTHERWISE_KEY) + "=" + std::to_string(rules.otherwise) + "\n";
  return text;
}

AppRules LoadAppRules(const std::string& path) {
  const FileContents file = ReadWholeFile(path);
  if (file.status == ReadStatus::Missing) return {};
  if (file.status == ReadStatus::Failed) {
    std::fprintf(stderr, "tamblo: %s cannot be read; no configuration follows the application in front\n",
                 path.c_str());
    return {};
  }
  ParsedRules parsed = ParseAppRules(file.bytes);
  for (const std::string& problem : parsed.problems)
    std::fprintf(stderr, "tamblo: %s, %s (skipped)\n", path.c_str(), problem.c_str());
  return parsed.rules;
}

bool SaveAppRules(const std::string& path, const AppRules& rules) {
  return ReplaceFileAtomically(path, SerializeAppRules(rules));
}

}  // namespace tamblo
