#include "macro/MacroTableOps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ini/TempDir.h"
#include "macro/MacroFile.h"
#include "macro/MacroSamples.h"

namespace tamblo {
namespace {

using test::NamedRecord;
using test::TempDir;

MacroTable TableOf(std::initializer_list<std::u16string_view> names) {
  MacroTable table;
  unsigned seed = 1;
  for (auto name : names) table.macros[table.macroCount++] = NamedRecord(name, seed++);
  return table;
}

TEST(MacroTableOps, FindIsCaseSensitiveAndAnswersTheCountWhenAbsent) {
  const MacroTable table = TableOf({u"copy", u"Copy", u"宏"});
  EXPECT_EQ(FindMacro(table, u"Copy"), 1);
  EXPECT_EQ(FindMacro(table, u"宏"), 2);
  EXPECT_EQ(FindMacro(table, u"COPY"), 3);
  EXPECT_EQ(FindMacro(table, u""), 3);
}

TEST(MacroTableOps, RemovingCloseTheGapAndMarksTheVacatedSlot) {
  MacroTable table = TableOf({u"a", u"b", u"c"});
  const MacroTable before = table;
  ASSERT_TRUE(RemoveMacro(table, 0));
  EXPECT_EQ(table.macroCount, 2);
  EXPECT_EQ(table.currentMacro, 0);
  EXPECT_EQ(table.macros[0], before.macros[1]);
  EXPECT_EQ(table.macros[1], before.macros[2]);
  MacroRecord vacated = before.macros[2];  // its old bytes, with repeatMode 0, repeatCount 1, no steps
  vacated.repeatMode = 0;
  vacated.repeatCount = 1;
  vacated.stepCount = 0;
  EXPECT_EQ(table.macros[2], vacated);

  ASSERT_TRUE(RemoveMacro(table, 1));
  EXPECT_EQ(table.currentMacro, 0);
  EXPECT_EQ(table.macroCount, 1);
  ASSERT_TRUE(RemoveMacro(table, 0));
  EXPECT_EQ(table.macroCount, 0);
  EXPECT_EQ(table.currentMacro, 0);
}

TEST(MacroTableOps, RemovingMovesCurrentToThePreviousMacro) {
  MacroTable table = TableOf({u"a", u"b", u"c"});
  ASSERT_TRUE(RemoveMacro(table, 2));
  EXPECT_EQ(table.currentMacro, 1);
  EXPECT_EQ(table.macroCount, 2);
}

TEST(MacroTableOps, RemovingOutsideTheTableDoesNothing) {
  MacroTable table = TableOf({u"a", u"b"});
  const MacroTable before = table;
  for (int index : {-1, 2, 12, 13}) EXPECT_FALSE(RemoveMacro(table, index));
  EXPECT_EQ(table.macroCount, before.macroCount);
  EXPECT_EQ(table.macros, before.macros);
}

TEST(MacroTableOps, AddingAppendsOrSelects) {
  MacroTable table = TableOf({u"a", u"b"});
  const MacroRecord oldSlot2 = table.macros[2] = test::RandomRecord(9);
  const AddedMacro added = AddMacro(table, u"new");
  EXPECT_EQ(added.index, 2);
  EXPECT_TRUE(added.added);
  EXPECT_EQ(table.macroCount, 3);
  EXPECT_EQ(table.currentMacro, 2);
  EXPECT_EQ(MacroNameOf(table.macros[2]), u"new");
  MacroBytes expected = RecordToBytes(oldSlot2);  // only the name and its terminator change
  const MacroBytes now = RecordToBytes(table.macros[2]);
  std::copy(now.begin(), now.begin() + 8, expected.begin());
  EXPECT_EQ(now, expected);

  const AddedMacro again = AddMacro(table, u"a");
  EXPECT_EQ(again.index, 0);
  EXPECT_FALSE(again.added);
  EXPECT_EQ(table.currentMacro, 0);
  EXPECT_EQ(table.macroCount, 3);
}

TEST(MacroTableOps, AddingIntoAFullTableOrWithoutANameDoesNothing) {
  MacroTable table;
  for (int i = 0; i < MAX_MACROS; ++i) ASSERT_TRUE(AddMacro(table, u"m" + std::u16string(1, u'a' + i)).added);
  table.currentMacro = 5;
  EXPECT_EQ(AddMacro(table, u"thirteenth").index, -1);
  EXPECT_EQ(table.macroCount, MAX_MACROS);
  EXPECT_EQ(table.currentMacro, 5);
  EXPECT_EQ(table.macros[12], MacroRecord{});  // the blank record stays blank

  MacroTable empty;
  EXPECT_FALSE(AddMacro(empty, u"").added);
  EXPECT_EQ(empty.macroCount, 0);
}

TEST(MacroTableOps, ALongNameIsCutAndThenFoundAgain) {
  MacroTable table;
  const std::u16string longName(30, u'長');
  EXPECT_TRUE(AddMacro(table, longName).added);
  EXPECT_EQ(MacroNameOf(table.macros[0]), std::u16string(19, u'長'));
  EXPECT_FALSE(AddMacro(table, longName).added);
  EXPECT_EQ(table.macroCount, 1);
}

TEST(MacroTableOps, RepeatCountIsKeptBetweenOneAnd65535) {
  const struct {
    int64_t value;
    uint16_t stored;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {300, 300}, {65535, 65535}, {70000, 65535}};
  MacroTable table = TableOf({u"a", u"b"});
  table.currentMacro = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(SetRepeatCount(table, c.value), c.stored) << c.value;
    EXPECT_EQ(table.macros[1].repeatCount, c.stored) << c.value;
  }
  EXPECT_EQ(table.macros[1].repeatMode, TableOf({u"a", u"b"}).macros[1].repeatMode);
}

TEST(MacroTableOps, ToggleFlipsAnyModeToOneOrZero) {
  MacroTable table = TableOf({u"a"});
  table.macros[0].repeatMode = 0;
  EXPECT_EQ(ToggleRepeatMode(table), 1);
  EXPECT_EQ(ToggleRepeatMode(table), 0);
  table.macros[0].repeatMode = 7;
  EXPECT_EQ(ToggleRepeatMode(table), 0);
}

// Every change through the store reaches the macro file at once.
TEST(MacroStoreOps, EveryChangeIsSavedAtOnce) {
  TempDir dir;
  const std::string path = dir.file("Macro.dat");
  MacroStore store;
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"add", [&] { AddMacro(store, u"one", path); }},
      {"add another", [&] { AddMacro(store, u"two", path); }},
      {"toggle", [&] { ToggleRepeatMode(store, path); }},
      {"repeat count", [&] { SetRepeatCount(store, 5, path); }},
      {"recording",
       [&] {
         ChangeMacros(store, path, [](MacroTable& t) {
           t.macros[t.currentMacro].events[0] = {65, ACTION_PRESS};
           t.macros[t.currentMacro].stepCount = 1;
         });
       }},
      {"remove", [&] { RemoveMacro(store, 0, path); }},
  };
  for (const auto& step : steps) {
    step.change();
    MacroTable fromFile;
    LoadMacros(fromFile, path, {});
    const MacroTable inMemory = store.snapshot();
    ASSERT_EQ(fromFile.macroCount, inMemory.macroCount) << step.what;
    for (int i = 0; i < inMemory.macroCount; ++i)
      EXPECT_EQ(fromFile.macros[i], inMemory.macros[i]) << step.what;
  }
  MacroTable final;
  LoadMacros(final, path, {});
  EXPECT_EQ(MacroNameOf(final.macros[0]), u"two");
  EXPECT_EQ(final.macros[0].repeatMode, 1);
  EXPECT_EQ(final.macros[0].repeatCount, 5);
  EXPECT_EQ(final.macros[0].stepCount, 1);
}

// Playback copies its macro while the window edits the table.
TEST(MacroStoreOps, PlaybackCopiesAreWholeWhileTheWindowEdits) {
  MacroStore store;
  {
    auto locked = store.lock();
    *locked = TableOf({u"a"});
    locked->macros[0].stepCount = 0;
    locked->macros[0].delays[0] = 0;
  }
  std::atomic<bool> done{false};
  std::thread executor([&] {
    while (!done.load()) {
      const auto copy = store.copyForPlayback(0);
      ASSERT_TRUE(copy.has_value());
      // The window always writes stepCount and the matching delay together.
      EXPECT_EQ(copy->delays[0], copy->stepCount);
      EXPECT_FALSE(store.copyForPlayback(1).has_value());
    }
  });
  for (int i = 0; i < 2000; ++i) {
    auto locked = store.lock();
    locked->macros[0].stepCount = static_cast<uint8_t>(i);
    locked->macros[0].delays[0] = static_cast<uint8_t>(i);
  }
  done = true;
  executor.join();
}

}  // namespace
}  // namespace tamblo
