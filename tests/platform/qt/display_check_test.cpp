#include "platform/qt/display_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/concat.h"

namespace {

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
    EXPECT_EQ(HasDisplay(c.Display, c.Wayland, c.Platform), c.Expected)
        << "DISPLAY=" << (c.Display ? c.Display : "(unset)")
        << " WAYLAND_DISPLAY=" << (c.Wayland ? c.Wayland : "(unset)")
        << " QT_QPA_PLATFORM=" << (c.Platform ? c.Platform : "(unset)");
  }
}

}  // namespace

namespace {

TEST(DisplayCheck, OnlyAnXDisplayWithoutOtherChoicesIsProbed) {
  struct Case {
    const char* Display;
    const char* Wayland;
    const char* Platform;
    bool Expected;
  } const cases[] = {
      {":0", nullptr, nullptr, true},      {":0", nullptr, "xcb", true},
      {":0", "wayland-0", nullptr, false}, {":0", nullptr, "offscreen", false},
      {nullptr, nullptr, nullptr, false},  {"", nullptr, nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WouldUseXServer(c.Display, c.Wayland, c.Platform), c.Expected)
        << (c.Display ? c.Display : "(unset)") << " " << (c.Platform ? c.Platform : "(unset)");
}

TEST(DisplayCheck, AServerThatIsNotThereIsUnreachable) {
  std::string gone;
  for (int n = 900; n < 1000 && gone.empty(); ++n)
    if (!std::filesystem::exists(Concat({"/tmp/.X11-unix/X", std::to_string(n)})))
      gone = Concat({":", std::to_string(n)});
  ASSERT_FALSE(gone.empty());
  EXPECT_FALSE(XServerReachable(gone.c_str()));
  EXPECT_FALSE(XServerReachable((gone + ".0").c_str()));
  EXPECT_FALSE(XServerReachable(("unix" + gone).c_str()));
  // Forms left to Qt.
  EXPECT_TRUE(XServerReachable("somehost:0"));
  EXPECT_TRUE(XServerReachable("nonsense"));
}

}  // namespace
