// Entry for the window benchmarks: one QApplication, on the offscreen
// platform unless the environment names another.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/ui/QtPlatform.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zarq::platform::PreferUnshapedText();  // as the program starts
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
