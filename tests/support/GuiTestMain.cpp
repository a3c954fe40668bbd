// Test entry for window tests: one QApplication for the whole program.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>

#include "platform/ui/QtPlatform.h"

int main(int argc, char** argv) {
  // Listing the tests (ctest's discovery) needs no display.
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
  std::unique_ptr<QApplication> app;
  if (!listing) {
    app = std::make_unique<QApplication>(argc, argv);
    zarq::platform::PreferUnshapedText();  // as the program starts
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
