/*
 * Checks the decisions taken before any window exists: whether the environment offers a display,
 * which Qt platform to choose, where the Wayland socket lies and whether a local X server can be
 * reached. The environment values and probe results are passed in as plain arguments, so the
 * tables need no real display. Only the last test looks at the machine, to find an X display
 * number that is not in use.
 */
#include "platform/qt/display_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/concat.h"

namespace {

// Null stands for an unset variable and "" for one set to nothing; neither names a display.
struct DisplayCase {
  const char* Display;
  const char* Wayland;
  // Platform names separated by ";", each perhaps with options after ":". One name that works
  // without a server is enough: "wayland;offscreen" passes, "wayland;xcb" does not.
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

// How the probe of a machine turns into a platform or a one-line problem.
struct ChoiceCase {
  const char* Display;
  const char* Wayland;
  const char* Platform;
  // Whether each plugin is installed, then whether each server answered. A platform needs both of
  // its own: with a compositor answering but no Wayland plugin, the expected result is the
  // "install qt6-wayland" line.
  bool XcbPlugin, WaylandPlugin, XAnswers, CompositorAnswers;
  const char* Chosen;   // the platform set, "" for none
  const char* Problem;  // a word of the problem line, "" for none
};

TEST(DisplayCheck, ChoosesAPlatformOrSaysWhatIsMissing) {
  const ChoiceCase cases[] = {
      // X11 whenever its server answers, also in a Wayland session (the screens'
      // placement over their opener needs it).
      {":0", nullptr, nullptr, true, true, true, false, "xcb", ""},
      {":0", "wayland-0", nullptr, true, true, true, true, "xcb", ""},
      // Wayland when it is the only display, or the X server named is gone.
      {nullptr, "wayland-0", nullptr, true, true, false, true, "wayland", ""},
      {":5", "wayland-0", nullptr, true, true, false, true, "wayland", ""},
      {":0", "wayland-0", nullptr, false, true, true, true, "wayland", ""},
      // Nothing that can work: one line naming what is missing.
      {nullptr, "wayland-0", nullptr, true, false, false, true, "", "install qt6-wayland"},
      {nullptr, "wayland-9", nullptr, true, true, false, false, "", "compositor"},
      {":5", nullptr, nullptr, true, true, false, false, "", "cannot reach the X display :5"},
      {":5", "wayland-9", nullptr, true, true, false, false, "", "cannot reach the X display"},
      {":0", nullptr, nullptr, false, true, true, false, "", "install libqt6gui6"},
      {nullptr, nullptr, nullptr, true, true, false, false, "", "no display found"},
      // A platform the user chose is kept; only what it needs is checked.
      {":0", "wayland-0", "wayland", true, true, true, true, "", ""},
      {":0", nullptr, "wayland", true, true, true, false, "", "no display found"},
      {nullptr, "wayland-9", "wayland", true, true, false, false, "", "compositor"},
      {nullptr, "wayland-0", "wayland;xcb", true, false, false, true, "", "install qt6-wayland"},
      {":0", nullptr, "xcb", true, true, true, false, "", ""},
      {":5", nullptr, "xcb", true, true, false, false, "", "cannot reach the X display :5"},
      {nullptr, nullptr, "xcb", true, true, false, false, "", "no display found"},
      {nullptr, nullptr, "offscreen", true, true, false, false, "", ""},
      {":5", nullptr, "offscreen", true, true, false, false, "", ""},
  };
  for (const ChoiceCase& c : cases) {
    DisplayProbe probe;
    probe.Display = c.Display;
    probe.WaylandDisplay = c.Wayland;
    probe.QpaPlatform = c.Platform;
    probe.XcbPlugin = c.XcbPlugin;
    probe.WaylandPlugin = c.WaylandPlugin;
    probe.XServerAnswers = c.XAnswers;
    probe.CompositorAnswers = c.CompositorAnswers;
    const Result<std::string> choice = ChoosePlatform(probe);
    // A Result holds either a value or an error, so each side is read only when it is there and
    // the other becomes "". Both columns can then be compared in every case.
    const std::string platform = choice ? *choice : std::string();
    const std::string problem = choice ? std::string() : choice.Error();
    const std::string what = Concat({"DISPLAY=", c.Display ? c.Display : "(unset)",
                                     " WAYLAND_DISPLAY=", c.Wayland ? c.Wayland : "(unset)",
                                     " QT_QPA_PLATFORM=", c.Platform ? c.Platform : "(unset)"});
    EXPECT_EQ(platform, c.Chosen) << what;
    // With no problem expected the error must be entirely empty; otherwise a part of the line is
    // enough, so the wording around it may change.
    if (*c.Problem == '\0') {
      EXPECT_EQ(problem, "") << what;
    } else {
      EXPECT_NE(problem.find(c.Problem), std::string::npos) << what << ": " << problem;
      EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line: " << problem;
      EXPECT_TRUE(problem.starts_with("pentivo: ")) << problem;
    }
  }
}

TEST(DisplayCheck, WaylandSocketIsInTheRuntimeDirectoryUnlessAPathIsGiven) {
  // A bare name is joined to the runtime directory, while a path is returned as it stands, even
  // with no directory given. A bare name without a directory, or no name at all, gives "".
  EXPECT_EQ(WaylandSocketPath("wayland-0", "/run/user/1000"), "/run/user/1000/wayland-0");
  EXPECT_EQ(WaylandSocketPath("/tmp/compositor/socket", "/run/user/1000"),
            "/tmp/compositor/socket");
  EXPECT_EQ(WaylandSocketPath("/tmp/compositor/socket", nullptr), "/tmp/compositor/socket");
  EXPECT_EQ(WaylandSocketPath("wayland-0", nullptr), "");
  EXPECT_EQ(WaylandSocketPath("wayland-0", ""), "");
  EXPECT_EQ(WaylandSocketPath(nullptr, "/run/user/1000"), "");
}

TEST(DisplayCheck, AServerThatIsNotThereIsUnreachable) {
  std::string gone;
  // Takes the first number from 900 to 999 without a socket file: if X900 exists and X901 does
  // not, `gone` becomes ":901".
  for (int n = 900; n < 1000 && gone.empty(); ++n)
    if (!std::filesystem::exists(Concat({"/tmp/.X11-unix/X", std::to_string(n)})))
      gone = Concat({":", std::to_string(n)});
  ASSERT_FALSE(gone.empty());
  EXPECT_FALSE(XServerReachable(gone.c_str()));
  // With a screen number, or with "unix" in front, the string still names the same local display
  // and must give the same answer.
  EXPECT_FALSE(XServerReachable((gone + ".0").c_str()));
  EXPECT_FALSE(XServerReachable(("unix" + gone).c_str()));
  // Forms left to Qt.
  EXPECT_TRUE(XServerReachable("somehost:0"));
  // True is no proof that a server answers: this string names no display at all and still passes.
  EXPECT_TRUE(XServerReachable("nonsense"));
}

}  // namespace
