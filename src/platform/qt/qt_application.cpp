#include "platform/qt/qt_application.h"

// Provisional until the Qt window system lands.
int RunQtApplication(int /*argc*/, char** /*argv*/) {
  return 1;
}
