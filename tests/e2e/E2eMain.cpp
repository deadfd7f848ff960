// gtest main for the end-to-end tests: Qt's core event loop for QProcess, no window of their own.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/QtTsanSuppressions.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
