#include "app/WindowBufferWarmup.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <vector>

namespace tamblo {
namespace {

constexpr int PAGES = 8;

std::size_t PageSize() {
  return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Which of the pages at MAPPING are in memory.
std::vector<bool> Resident(void* mapping, std::size_t pages) {
  std::vector<unsigned char> in(pages);
  EXPECT_EQ(::mincore(mapping, pages * PageSize(), in.data()), 0);
  std::vector<bool> resident;
  for (unsigned char page : in) resident.push_back((page & 1) != 0);
  return resident;
}

class FreshPages : public ::testing::Test {
 protected:
  void SetUp() override {
    mapping_ = ::mmap(nullptr, PAGES * PageSize(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping_, MAP_FAILED);
  }
  void TearDown() override { ::munmap(mapping_, PAGES * PageSize()); }
  char* at(std::size_t offset) const { return static_cast<char*>(mapping_) + offset; }

  void* mapping_ = nullptr;
};

TEST_F(FreshPages, TheRangeAndOnlyItsPagesAreFaultedIn) {
  const std::size_t page = PageSize();
  struct Case {
    std::size_t offset, bytes;
    std::vector<bool> resident;
  };
  const std::vector<Case> cases = {
      {0, PAGES * page, std::vector<bool>(PAGES, true)},
      // A range that starts and ends inside pages takes in both of them whole.
      {page + 100, 2 * page, {false, true, true, true, false, false, false, false}},
      {3 * page - 1, 2, {false, false, true, true, false, false, false, false}},
      {5 * page, 1, {false, false, false, false, false, true, false, false}},
      {2 * page, 0, std::vector<bool>(PAGES, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", " << c.bytes << " bytes");
    ASSERT_EQ(::madvise(mapping_, PAGES * page, MADV_DONTNEED), 0);
    ASSERT_EQ(Resident(mapping_, PAGES), std::vector<bool>(PAGES, false));
    PrefaultForWriting(at(c.offset), c.bytes);
    EXPECT_EQ(Resident(mapping_, PAGES), c.resident);
  }
}

TEST_F(FreshPages, WhatThePagesHoldStays) {
  const char pattern[] = "painted";
  std::memcpy(at(PageSize() - 3), pattern, sizeof pattern);
  PrefaultForWriting(mapping_, PAGES * PageSize());
  EXPECT_STREQ(at(PageSize() - 3), pattern);
  EXPECT_EQ(*at(PAGES * PageSize() - 1), 0);
}

class FilledWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

TEST(WindowBufferWarmup, AShownWindowPaintsAsBeforeAfterIt) {
  FilledWindow window;
  window.setFixedSize(320, 240);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  WindowBufferWarmup warmup;
  warmup.start(window);
  warmup.wait();
  EXPECT_EQ(window.backingStore()->size(), window.size());
  window.repaint();
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
  ASSERT_EQ(shown.size(), window.size());
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::darkCyan));
  EXPECT_EQ(shown.pixelColor(319, 239), QColor(Qt::darkCyan));
}

}  // namespace
}  // namespace tamblo
