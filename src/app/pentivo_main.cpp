#include "app/qt_application.h"

int main(int argc, char** argv) {
  return RunQtApplication(argc, argv);
}
