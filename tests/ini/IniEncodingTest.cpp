#include <gtest/gtest.h>

#include "ini/TempDir.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

using test::ReadBytes;

std::string Fixture(const std::string& name) {
  return std::string(TAMBLO_SOURCE_DIR) + "/tests/ini/fixtures/" + name;
}

class IniEncoding : public ::testing::TestWithParam<const char*> {};

// Skins made on Windows come as UTF-8 with a BOM, UTF-16LE with a BOM, or in the Chinese ANSI code
// page; every one reads as the same text, and a write keeps the file's own encoding.
TEST_P(IniEncoding, ReadsAndWritesInTheFilesOwnEncoding) {
  const std::string name = GetParam();
  const std::string before = ReadBytes(Fixture("layout-" + name + ".ini"));
  ASSERT_FALSE(before.empty());
  IniDocument doc = IniDocument::parse(before);
  EXPECT_EQ(doc.get("Text", "Title", 260), "驱动设置");
  EXPECT_EQ(doc.get("text", "hint", 260), "请插入鼠标");
  EXPECT_EQ(doc.get("Text", "Hint", 3), "请插");

  doc.set("Text", "Title", "新标题");
  doc.set("Text", "Added", "是");
  EXPECT_EQ(doc.serialize(), ReadBytes(Fixture("layout-" + name + "-after.ini")));
}

INSTANTIATE_TEST_SUITE_P(Files, IniEncoding, ::testing::Values("utf8bom", "utf16le", "gb18030"));

TEST(IniEncodingUndecodable, KeepsBytesOfLinesItDoesNotChange) {
  const std::string before = "[S]\nA=\xFF\x80\xFE\nB=1\n";
  IniDocument doc = IniDocument::parse(before);
  EXPECT_EQ(doc.get("S", "B", 5), "1");
  doc.set("S", "B", "2");
  EXPECT_EQ(doc.serialize(), "[S]\nA=\xFF\x80\xFE\nB=2\n");
}

TEST(IniEncodingUndecodable, BadUnitsReadAsReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  const struct {
    const char* what;
    std::string bytes;
    std::string value;
  } cases[] = {
      {"lone surrogate", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\x01\xD8\n\0", 18), replacement},
      {"odd UTF-16 tail", std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0x", 15), replacement},
      {"overlong form after a BOM", "\xEF\xBB\xBF[S]\nK=\xC0\xAF\n", replacement + replacement},
      {"GB18030 lead byte cut short", "[S]\nK=\x81\n", replacement},
  };
  for (const auto& c : cases) {
    IniDocument doc = IniDocument::parse(c.bytes);
    EXPECT_EQ(doc.get("S", "K", 10), c.value) << c.what;
    EXPECT_EQ(doc.serialize(), c.bytes) << c.what;
  }
}

std::string Utf16(std::string_view ascii, bool bigEndian) {
  std::string bytes;
  for (char c : ascii) {
    bytes += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  }
  return bytes;
}

// Some Windows tools write UTF-16 without a byte-order mark; it reads as text and stays UTF-16.
TEST(IniEncodingUtf16WithoutBom, ReadsAndWritesBackInItsOwnByteOrder) {
  for (const bool bigEndian : {false, true}) {
    IniDocument doc = IniDocument::parse(Utf16("[Init]\r\nCurConfig=3\r\n", bigEndian));
    EXPECT_EQ(doc.get("Init", "CurConfig", 5), "3") << bigEndian;
    doc.set("Init", "CurConfig", "2");
    doc.set("Config6", "K1", "1");
    EXPECT_EQ(doc.serialize(), Utf16("[Init]\r\nCurConfig=2\r\n[Config6]\r\nK1=1\r\n", bigEndian))
        << bigEndian;
  }
}

TEST(IniEncodingNewFile, IsUtf8WithoutBom) {
  test::TempDir dir;
  const std::string path = dir.file("new.ini");
  IniFile::write(path, "文本", "名字", "值");
  EXPECT_EQ(ReadBytes(path), "[文本]\r\n名字=值\r\n");
}

}  // namespace
}  // namespace tamblo
