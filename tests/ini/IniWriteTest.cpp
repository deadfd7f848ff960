#include <gtest/gtest.h>

#include <vector>

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

struct WriteCase {
  const char* what;
  const char* before;
  std::vector<IniWrite> writes;
  const char* after;
};

std::string Apply(const std::string& before, const std::vector<IniWrite>& writes) {
  IniDocument doc = IniDocument::parse(before);
  for (const IniWrite& w : writes) doc.set(w.section, w.key, w.value);
  return doc.serialize();
}

TEST(IniWrite, ChangesOnlyTheLinesItMust) {
  const WriteCase cases[] = {
      {"new file", "", {{"Init", "CurConfig", "1"}}, "[Init]\r\nCurConfig=1\r\n"},
      {"new section keeps write order",
       "",
       {{"S", "B", "1"}, {"S", "A", "2"}, {"S", "C", "3"}},
       "[S]\r\nB=1\r\nA=2\r\nC=3\r\n"},
      {"replaced in its line",
       "; settings\n[S]\nA=1\nB=2\nC=3\n",
       {{"s", "b", "20"}},
       "; settings\n[S]\nA=1\nB=20\nC=3\n"},
      {"key spelling and spacing kept", "[S]\n  Key = 1  \n", {{"S", "KEY", "2"}}, "[S]\n  Key = 2\n"},
      {"new key at the end of its section, before the blank line",
       "[S]\nA=1\n\n[T]\nB=2\n",
       {{"S", "N", "9"}},
       "[S]\nA=1\nN=9\n\n[T]\nB=2\n"},
      {"new key into an empty section", "[S]\n[T]\n", {{"S", "N", "9"}}, "[S]\nN=9\n[T]\n"},
      {"missing section at the end, line ending of the file",
       "[S]\nA=1\n",
       {{"T", "B", "2"}},
       "[S]\nA=1\n[T]\nB=2\n"},
      {"last line without newline gets one", "[S]\nA=1", {{"S", "B", "2"}}, "[S]\nA=1\nB=2\n"},
      {"a file without any line ending gets CR LF", "[S]", {{"S", "B", "2"}}, "[S]\r\nB=2\r\n"},
      {"unknown keys, comments and mixed endings stay",
       "[S]\r\nX=old\n;note\r\nA=1\r\n",
       {{"S", "A", "5"}},
       "[S]\r\nX=old\n;note\r\nA=5\r\n"},
      {"a value never opens a line of its own",
       "[S]\nA=1\n",
       {{"S", "A", "2\n[Init]\nCurConfig=9"}},
       "[S]\nA=2\n"},
      {"first of two sections", "[S]\nA=1\n[S]\nA=2\n", {{"S", "A", "3"}}, "[S]\nA=3\n[S]\nA=2\n"},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(Apply(c.before, c.writes), c.after) << c.what;
}

TEST(IniWrite, BatchEqualsTheSameWritesOneByOne) {
  const std::vector<IniWrite> writes = {
      {"Config1", "K1", "1"}, {"Config1", "K2", "2"}, {"Init", "CurConfig", "3"},
      {"config1", "k1", "7"}, {"Other", "X", "x"},    {"Config1", "DPI_LEVEL", "0"},
  };
  const char* befores[] = {"", "[Config1]\r\nK2=5\r\n\r\n[Init]\r\nCurConfig=1\r\n", "[Other]\nY=1"};
  for (const char* before : befores) {
    std::string oneByOne = before;
    for (const IniWrite& w : writes) oneByOne = Apply(oneByOne, {w});
    EXPECT_EQ(Apply(before, writes), oneByOne) << before;
  }
}

}  // namespace
}  // namespace tamblo
