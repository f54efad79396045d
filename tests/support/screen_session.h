#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "base/concat.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/device_context.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_print.h"

// The program started headless for one test, on a fixture history of the test's own
// or on the delivered one, and shut down when the test ends. Every command and click
// is followed by the paints the window system would run, so the surface shows what
// the user would see.
struct ScreenSession {
  HeadlessWindowSystem system;
  explicit ScreenSession(const std::vector<DrawRow>* rows = nullptr) {
    SetPlatform(&system);
    if (rows != nullptr)
      Live().Draws.Load(*rows);
    else
      LoadDeliveredHistory(Live().Draws);
    EXPECT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
  // Also chooses the tested number, as the user would before opening a screen.
  ScreenSession(const std::vector<DrawRow>* rows, int tested) : ScreenSession(rows) {
    Live().Chosen.TestedNumber = static_cast<std::int16_t>(tested);
  }
  ~ScreenSession() {
    Live().Shutdown();
    SetPlatform(nullptr);
  }
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  TMainWindow& Top() { return *Live().TopWindow(); }
  HeadlessHost& Host() { return *system.HostOf(Top()); }
  const Framebuffer& Surface() { return Host().Surface(); }
  Rgb At(int x, int y) { return Surface().At(x, y); }
  void Send(int id) {
    Top().Command(id);
    system.PaintAll();
  }
  void Click(int x, int y) {
    Top().LButtonDown(x, y);
    system.PaintAll();
  }
  void OpenMain(int id) {
    Live().MainWindow()->Command(id);
    system.PaintAll();
  }
};

inline bool HasInk(const Framebuffer& fb, const Rect& area, Rgb colour) {
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (fb.At(x, y) == colour) return true;
  return false;
}

// The first pixel where the two differ, or an empty string.
inline std::string FirstDifference(const Framebuffer& a, const Framebuffer& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.At(x, y) == b.At(x, y)))
        return Concat({"(", std::to_string(x), ", ", std::to_string(y), ")"});
  return "";
}

struct PixelCase {
  const char* What;
  int X, Y;
  Rgb Colour;
};

inline void ExpectPixels(ScreenSession& s, std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases)
    EXPECT_EQ(s.At(c.X, c.Y), c.Colour) << c.What << " at (" << c.X << ", " << c.Y << ")";
}

struct TextAt {
  int X, Y;
  Rgb Colour;
  std::string Text;
};

// Draws `texts` in this order on light grey, as opaque text over one another, and
// compares every pixel of their cells with the screen: a text one pixel off its
// place, in another colour or with another blank shows up.
inline void ExpectTextsAt(const Framebuffer& screen, const std::vector<TextAt>& texts) {
  Framebuffer expected(screen.Width(), screen.Height());
  expected.Fill(Palette::LightGrey);
  DeviceContext dc(expected);
  dc.SetBkColor(Palette::LightGrey);
  for (const TextAt& t : texts) {
    dc.SetTextColor(t.Colour);
    dc.TextOut(t.X, t.Y, t.Text);
  }
  for (const TextAt& t : texts) {
    const int right = t.X + ScreenFont::TextWidth(t.Text);
    int differing = 0;
    for (int y = t.Y; y < t.Y + ScreenFont::LineHeight; ++y)
      for (int x = t.X; x < right; ++x) differing += screen.At(x, y) != expected.At(x, y);
    EXPECT_EQ(differing, 0) << "\"" << t.Text << "\" at (" << t.X << ", " << t.Y << ")";
  }
}
