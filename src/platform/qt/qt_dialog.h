#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

class QDialog;
class QWidget;
struct DialogResource;

// Builds the dialog `d` over `parent`, not yet shown: its size in pixels (dialog
// units x 2), its place relative to the parent, its texts, icon, frame and "OK"
// (object name "button-1"), and modal to the parent's windows.
std::unique_ptr<QDialog> MakeResourceDialog(QWidget* parent, const DialogResource& d);

// Runs the dialog resource `name` modally over `parent` until OK, Esc or its close
// button ends it. Fails, with the code of the error box, when there is no such resource.
Status RunResourceDialog(QWidget* parent, std::string_view name);

// Renders the dialog resource `name` to a PNG file (offscreen, making the application
// object if there is none yet). Fails with the reason it could not.
Status RenderDialogToFile(std::string_view name, const std::string& path);
