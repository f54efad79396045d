#include "app/qt_application.h"
#include "app/version.h"

int main(int argc, char** argv) {
  // Answered before anything looks for a display, so it works anywhere.
  if (AsksForVersion(argc, argv)) return PrintVersion("pentivo");
  return RunQtApplication(argc, argv);
}
