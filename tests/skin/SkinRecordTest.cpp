// Splitting and reading layout-file records, and the step-wise layout loader.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "ini/TempDir.h"
#include "skin/SkinLayoutLoader.h"
#include "skin/SkinRecord.h"
#include "skin/SkinRecordReader.h"

namespace tamblo {
namespace {

using test::RecordingUi;
using test::TempDir;
using test::WriteBytes;

struct SplitCase {
  const char* value;
  std::vector<std::string> fields;  // fields 0..6
  bool tooManyCommas;
};

class SplitSkinRecordTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSkinRecordTest, SplitsAtCommas) {
  const SplitCase& c = GetParam();
  const SplitSkinRecordResult result = SplitSkinRecord(c.value);
  EXPECT_EQ(std::vector<std::string>(result.record.fields.begin(), result.record.fields.end()), c.fields);
  EXPECT_EQ(result.tooManyCommas, c.tooManyCommas);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SplitSkinRecordTest,
    testing::Values(
        // Six comma-terminated fields: the well-formed region record.
        SplitCase{"a,10,20,30,40,Start,", {"a", "10", "20", "30", "40", "Start", ""}, false},
        // No comma after the label: the label is dropped.
        SplitCase{"a,10,20,30,40,Start", {"a", "10", "20", "30", "40", "", ""}, false},
        SplitCase{"a,10,20,30,40,", {"a", "10", "20", "30", "40", "", ""}, false},
        // Four commas: the text after the last one is dropped, so the height is empty.
        SplitCase{"a,10,20,30,40", {"a", "10", "20", "30", "", "", ""}, false},
        // Seven commas: an error, fields 0..5 still come from the first six commas.
        SplitCase{"a,1,2,3,4,b,x,y", {"a", "1", "2", "3", "4", "b", "x,y"}, true},
        SplitCase{"a,b,c,d,e,f,g", {"a", "b", "c", "d", "e", "f", "g"}, false},
        // A bare name is taken whole, spaces included; two words joined by a comma give the first.
        SplitCase{" Play Pause ", {" Play Pause ", "", "", "", "", "", ""}, false},
        SplitCase{"copy,paste", {"copy", "", "", "", "", "", ""}, false},
        SplitCase{"", {"", "", "", "", "", "", ""}, false},
        SplitCase{",,,,,,", {"", "", "", "", "", "", ""}, false},
        SplitCase{",,,,,,,", {"", "", "", "", "", "", ","}, true}));

TEST(RegionFromRecordTest, ConvertsNumbersAndTakesTheLabel) {
  SkinRecord record;
  record.fields = {"ignored", " -5", "+7", "12abc", "x", "保存", "rest"};
  const LayoutRegion region = RegionFromRecord(record);
  EXPECT_EQ(region.x, -5);
  EXPECT_EQ(region.y, 7);
  EXPECT_EQ(region.width, 12);
  EXPECT_EQ(region.height, 0);
  EXPECT_EQ(region.label, "保存");
}

TEST(LayoutRegionTest, RightAndBottomEdgesAreOutsideAndLargeValuesDoNotOverflow) {
  const LayoutRegion r{10, 20, 30, 40, ""};
  EXPECT_TRUE(r.contains(10, 20));
  EXPECT_TRUE(r.contains(39, 59));
  EXPECT_FALSE(r.contains(40, 30));
  EXPECT_FALSE(r.contains(20, 60));
  EXPECT_FALSE(LayoutRegion{}.contains(0, 0));
  const LayoutRegion huge{INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, ""};
  EXPECT_TRUE(huge.contains(INT_MAX, INT_MAX));
  EXPECT_FALSE(huge.contains(0, 0));
}

TEST(ChildControlRectTest, RightAndBottomAreSumsHeldWithin32Bits) {
  EXPECT_EQ(ChildControlRectFromRegion({5, 6, 100, 20, ""}), (ChildControlRect{5, 6, 105, 26}));
  EXPECT_EQ(ChildControlRectFromRegion({INT_MAX, INT_MIN, 10, -10, ""}),
            (ChildControlRect{INT_MAX, INT_MIN, INT_MAX, INT_MIN}));
}

class ReadSkinRecordTest : public testing::Test {
 protected:
  std::string layout(const std::string& text) {
    const std::string path = dir.file("layout.ini");
    WriteBytes(path, text);
    return path;
  }
  TempDir dir;
  RecordingUi ui;
};

TEST_F(ReadSkinRecordTest, MissingFileReportsOnceClosesAndReadsNothing) {
  EXPECT_FALSE(ReadSkinRecord(dir.file("none.ini"), "BUTTONPOS", 0, ui).has_value());
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"找不到配置文件\n" + dir.file("none.ini")});
  EXPECT_EQ(ui.closes.load(), 1);
}

TEST_F(ReadSkinRecordTest, SevenCommasReportOnceAndKeepTheFirstSixFields) {
  const std::string path = layout("[BUTTONPOS]\n0=a,1,2,3,4,b,x,y\n1=a,1,2,3,4,ok,\n");
  const auto bad = ReadSkinRecord(path, "BUTTONPOS", 0, ui);
  const auto good = ReadSkinRecord(path, "BUTTONPOS", 1, ui);
  ASSERT_TRUE(bad && good);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"加载ini错误！"});
  const LayoutRegion region = RegionFromRecord(*bad);
  EXPECT_EQ((std::vector<int>{region.x, region.y, region.width, region.height}),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(region.label, "b");
  EXPECT_EQ(ui.closes.load(), 0);
}

TEST_F(ReadSkinRecordTest, LongValuesKeepTheir259FirstCharacters) {
  std::string chinese;
  for (int i = 0; i < 300; ++i) chinese += "键";
  const std::string path = layout("[FUN_STRING]\n1=" + std::string(300, 'x') + "\n2=" + chinese + "\n");
  EXPECT_EQ(ReadSkinRecord(path, "FUN_STRING", 1, ui)->fields[0], std::string(259, 'x'));
  EXPECT_EQ(ReadSkinRecord(path, "FUN_STRING", 2, ui)->fields[0],
            chinese.substr(0, 259 * std::string("键").size()));
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ReadSkinRecordTest, MissingKeyOrSectionGivesAnEmptyRegion) {
  const std::string path = layout("[BUTTONPOS]\n0=a,1,2,3,4,b,\n");
  for (const auto& [section, index] : {std::pair{"BUTTONPOS", 5}, std::pair{"OTHER", 0}}) {
    const auto record = ReadSkinRecord(path, section, index, ui);
    ASSERT_TRUE(record);
    const LayoutRegion region = RegionFromRecord(*record);
    EXPECT_FALSE(region.contains(0, 0));
    EXPECT_EQ(region.width, 0);
    EXPECT_EQ(region.label, "");
  }
  EXPECT_TRUE(ui.messages().empty());
}

// A small skin: a few regions per file, enough to see each step land in its table.
class SkinLayoutLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir.file("skin_main.ini"),
               "[BUTTONPOS]\r\n0=save,560,560,96,32,保存,\r\n79=last,1,2,3,4,end,\r\n"
               "[FUN_STRING]\r\n0=never read\r\n1=左键\r\n21=播放/暂停\r\n54=last\r\n");
    WriteBytes(dir.file("skin_color.ini"), "[BUTTONPOS]\n11=preview,200,80,248,448,,\n");
    WriteBytes(dir.file("skin_advance.ini"),
               "[BUTTONPOS]\n19=caption,632,192,56,24,触发方式,\n"
               "[EDIT]\n3=x,5,6,100,20,\n4=name,1,2,3,4,\n"
               "[MACRODISPLAY]\n1=list,10,20,30,40,\n2=steps,50,60,70,80,\n");
    WriteBytes(dir.file("LBWarning.ini"), "[BUTTONPOS]\n2=message,24,60,352,36,这是唯一的左键,\n");
  }
  TempDir dir;
  RecordingUi ui;
  SkinLayout layout;
};

TEST_F(SkinLayoutLoaderTest, FillsEveryTable) {
  ASSERT_TRUE(LoadSkinLayout(dir.path(), layout, ui));
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(layout.mainRegions[0].label, "保存");
  EXPECT_EQ(layout.mainRegions[0].x, 560);
  EXPECT_EQ(layout.mainRegions[79].label, "end");
  EXPECT_EQ(layout.functionNames[0], "");  // key "0" is never read
  EXPECT_EQ(layout.functionNames[1], "左键");
  EXPECT_EQ(layout.functionNames[21], "播放/暂停");
  EXPECT_EQ(layout.functionNames[54], "last");
  EXPECT_EQ(layout.colorRegions[11].height, 448);
  EXPECT_EQ(layout.advancedRegions[19].label, "触发方式");
  EXPECT_EQ(layout.warningRegions[2].label, "这是唯一的左键");
  EXPECT_EQ(layout.childControlRects[REPEAT_COUNT_EDIT], (ChildControlRect{5, 6, 105, 26}));
  EXPECT_EQ(layout.childControlRects[MACRO_NAME_EDIT], (ChildControlRect{1, 2, 4, 6}));
  EXPECT_EQ(layout.childControlRects[MACRO_LIST], (ChildControlRect{10, 20, 40, 60}));
  EXPECT_EQ(layout.childControlRects[STEP_LIST], (ChildControlRect{50, 60, 120, 140}));
}

TEST_F(SkinLayoutLoaderTest, ChildControlRectsWaitForTheirOwnStep) {
  SkinLayoutLoader loader(dir.path(), layout, ui);
  ASSERT_TRUE(loader.readChildControlRecords());
  EXPECT_EQ(layout.childControlRects[MACRO_LIST], ChildControlRect{});
  ASSERT_TRUE(loader.setChildControlRects());
  EXPECT_EQ(layout.childControlRects[MACRO_LIST], (ChildControlRect{10, 20, 40, 60}));
}

TEST_F(SkinLayoutLoaderTest, MissingFileIsReportedOnceAndStopsTheLaterSteps) {
  std::filesystem::remove(dir.file("skin_color.ini"));
  SkinLayoutLoader loader(dir.path(), layout, ui);
  EXPECT_TRUE(loader.readMainRegions());
  EXPECT_TRUE(loader.readFunctionNames());
  EXPECT_FALSE(loader.readColorRegions());
  EXPECT_FALSE(loader.readAdvancedRegions());
  EXPECT_FALSE(loader.readChildControlRecords());
  EXPECT_FALSE(loader.setChildControlRects());
  EXPECT_FALSE(loader.readWarningRegions());
  EXPECT_TRUE(loader.closing());
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"找不到配置文件\n" + dir.file("skin_color.ini")});
  EXPECT_EQ(ui.closes.load(), 1);
  EXPECT_EQ(layout.mainRegions[0].label, "保存");
  EXPECT_EQ(layout.advancedRegions[19].label, "");
  EXPECT_EQ(layout.warningRegions[2].label, "");
}

// Present but useless: as if missing, since the window would lack its controls.
TEST_F(SkinLayoutLoaderTest, ALayoutFileWithoutAUsableRecordCountsAsMissing) {
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"empty", "skin_main.ini", ""},
      {"garbage", "skin_color.ini", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12)},
      {"other keys", "skin_advance.ini", "[BUTTONPOS]\nname=1,2,3,4,5,\n20=beyond,1,2,3,4,\n[EDIT]\n3=\n"},
      {"other sections", "LBWarning.ini", "[Init]\n0=a,1,2,3,4,b,\n"},
  };
  for (const auto& c : cases) {
    SetUp();
    WriteBytes(dir.file(c.file), c.bytes);
    RecordingUi fresh;
    SkinLayout freshLayout;
    EXPECT_FALSE(LoadSkinLayout(dir.path(), freshLayout, fresh)) << c.what;
    EXPECT_EQ(fresh.messages(), std::vector<std::string>{"找不到配置文件\n" + dir.file(c.file)}) << c.what;
    EXPECT_EQ(fresh.closes.load(), 1) << c.what;
  }
  // One record is enough: the others read as empty regions.
  SetUp();
  WriteBytes(dir.file("skin_advance.ini"), "[MACRODISPLAY]\n2=steps,50,60,70,80,\n");
  EXPECT_TRUE(LoadSkinLayout(dir.path(), layout, ui));
  EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tamblo
