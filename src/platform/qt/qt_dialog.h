#pragma once

#include <string>
#include <string_view>

class QWidget;

// Runs the dialog resource `name` modally over `parent`. Returns 0 when it ended by
// OK, Esc or its close button, or an error code when there is no such resource.
int RunResourceDialog(QWidget* parent, std::string_view name);

// Renders the dialog resource `name` to a PNG file (offscreen). Returns an empty string
// or the reason it could not.
std::string RenderDialogToFile(std::string_view name, const std::string& path);
