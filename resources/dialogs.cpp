#include "platform/window/dialog_resource.h"

// Provisional: no dialogs yet.
const std::vector<DialogResource>& AllDialogs() {
  static const std::vector<DialogResource> dialogs;
  return dialogs;
}
