#pragma once

#include <string_view>
#include <vector>

// A dialog template as data. Positions and sizes are in dialog units: x and width
// times 2, y and height times 2 give pixels.
struct DialogControl {
  enum class Kind { Text, CentredText, Button, Icon, BlackFrame };
  Kind Type = Kind::Text;
  int Id = -1;
  std::string_view Text;  // static text, button text or icon resource name
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

struct DialogResource {
  std::string_view Name;
  std::string_view Caption;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  std::vector<DialogControl> Controls;  // in control order
};

// Looks a dialog up by name without regard to case; nullptr when there is none.
const DialogResource* FindDialog(std::string_view name);
const std::vector<DialogResource>& AllDialogs();
