#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt_application.h"
#include "platform/qt/instance_lock.h"

// The GUI tests need one application object for the whole run, set up as the
// program sets up its own, on the offscreen platform so no display is needed.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (const Result<std::string> dir = ChooseLockDirectory()) UsePrivateRuntimeDirectory(*dir);
  PrepareQtScaling();
  QApplication app(argc, argv);
  ConfigureQtApplication();
  return RUN_ALL_TESTS();
}
