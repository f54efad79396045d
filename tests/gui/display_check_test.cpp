/*
 * Runs HasDisplay over a table of display, Wayland and platform settings and compares each answer
 * with the expected one, passing the strings as arguments instead of setting environment
 * variables.
 */
#include "platform/qt/display_check.h"

#include <gtest/gtest.h>

namespace {

// A null pointer stands for an unset variable and "" for one set but empty; with nothing else
// named, both must give false.
struct DisplayCase {
  const char* Display;
  const char* Wayland;
  const char* Platform;
  bool Expected;
};

TEST(DisplayCheck, DecidesFromTheEnvironment) {
  const DisplayCase cases[] = {
      // A display server named.
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {":99", nullptr, "xcb", true},
      // Nothing to show windows on.
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {nullptr, nullptr, "xcb", false},
      {nullptr, nullptr, "wayland;xcb", false},
      // Platforms that need no display server.
      {nullptr, nullptr, "offscreen", true},
      {nullptr, nullptr, "minimal", true},
      {nullptr, nullptr, "offscreen:fontengine=freetype", true},
      {nullptr, nullptr, "wayland;offscreen", true},
      {nullptr, nullptr, "vnc:size=640x480", true},
      // Only whole names count.
      {nullptr, nullptr, "offscreenish", false},
  };
  for (const DisplayCase& c : cases) {
    // Printing "(unset)" for null keeps an unset variable apart from an empty one in the failure
    // text.
    EXPECT_EQ(HasDisplay(c.Display, c.Wayland, c.Platform), c.Expected)
        << "DISPLAY=" << (c.Display ? c.Display : "(unset)")
        << " WAYLAND_DISPLAY=" << (c.Wayland ? c.Wayland : "(unset)")
        << " QT_QPA_PLATFORM=" << (c.Platform ? c.Platform : "(unset)");
  }
}

}  // namespace
