#include "platform/qt/qt_dialog.h"

#include "platform/window/window_system.h"

// Provisional until the dialogs land.
int RunResourceDialog(QWidget* /*parent*/, std::string_view /*name*/) {
  return ErrorWindowNotMade;
}

std::string RenderDialogToFile(std::string_view /*name*/, const std::string& /*path*/) {
  return "dialogs are not available yet";
}
