/*
 * Drives the commands that choose the tested number and the span of draws, and checks both the
 * stored choice and what gets redrawn. The choices live in the session and not in a screen, so
 * they can be read after any command and survive a screen's closing. Redrawing is judged by the
 * host's pending region: the whole screen area on most screens, nothing where the open screen
 * refreshes itself in place.
 */
#include <memory>
#include <vector>

#include "app/program_screens.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "shell/selectors.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

// The one region expected wherever a change repaints the screen.
constexpr Rect ScreenArea{3, 3, 637, 394};

using ShellSelectors = ShellTest;

TEST_F(ShellSelectors, NumberStepsWrapAround) {
  struct Case {
    int From;
    int Command;
    int To;
  };
  const Case cases[] = {
      {1, Cmd::NumberDown, 35},
      {2, Cmd::NumberDown, 1},
      {18, Cmd::NumberDown, 17},
      {35, Cmd::NumberUp, 1},
      {34, Cmd::NumberUp, 35},
      {17, Cmd::NumberUp, 18},
      // Out-of-range values fall back into 1..35 by the same rule.
      {0, Cmd::NumberDown, 35},
      {36, Cmd::NumberUp, 1},
  };
  Main().Command(Cmd::OpenRegression);
  for (const Case& c : cases) {
    // The number is written straight into the session because the menu offers 1 to 35 only, and
    // the cases also need 0 and 36.
    Live().Chosen.TestedNumber = static_cast<std::int16_t>(c.From);
    Top().Command(c.Command);
    EXPECT_EQ(Live().Chosen.TestedNumber, c.To) << c.From << " with " << c.Command;
  }
}

TEST_F(ShellSelectors, MenuCommandsSetTheSelectors) {
  Main().Command(Cmd::OpenSkipping);
  for (int n = 1; n <= 35; ++n) {
    // The ids run without gaps, so the number is the offset plus one: n = 1 sends the first id, n
    // = 35 the first plus 34.
    Top().Command(Cmd::NumberToTestFirst - 1 + n);
    EXPECT_EQ(Live().Chosen.TestedNumber, n);
  }
  for (int c = 1; c <= 6; ++c) {
    Top().Command(Cmd::DrawsToTestFirst - 1 + c);
    EXPECT_EQ(Live().Chosen.TestSpan, c);
  }
  for (int c = 1; c <= 5; ++c) {
    // The five span buttons write the same field as the six menu items above, so value 6 is
    // reached from the menu only.
    Top().Command(Cmd::SpanButtonFirst - 1 + c);
    EXPECT_EQ(Live().Chosen.TestSpan, c);
  }
}

// Every selector command, and for each the state it is repeated in: setting a value
// that is already set still redraws.
const std::vector<int> SelectorCommands = {
    Cmd::NumberDown,       Cmd::NumberUp,        Cmd::NumberToTestFirst, Cmd::NumberToTestLast,
    Cmd::DrawsToTestFirst, Cmd::DrawsToTestLast, Cmd::SpanButtonFirst,   Cmd::SpanButtonLast};

TEST_F(ShellSelectors, OutsideState9EveryChangeRepaintsTheScreenArea) {
  Main().Command(Cmd::OpenRegression);
  HeadlessHost& host = HostOf(Top());
  for (int id : SelectorCommands) {
    for (int repeat = 0; repeat < 2; ++repeat) {
      // Painting empties the pending region, so whatever is pending after the command was caused
      // by that command alone.
      system.PaintAll();
      ASSERT_TRUE(host.PendingRegion().Empty());
      Top().Command(id);
      EXPECT_EQ(host.PendingRegion(), ScreenArea) << "command " << id << " repeat " << repeat;
    }
  }
}

TEST_F(ShellSelectors, RepaintScreenInvalidatesTheScreenAreaWithoutErasing) {
  HeadlessHost& host = HostOf(Main());
  // A colour of its own marks one pixel inside the area. An erase would overwrite it at once,
  // while an invalidation alone leaves it until the next paint.
  host.Surface().Set(100, 100, Rgb{1, 2, 3});
  Main().RepaintScreen();
  EXPECT_EQ(host.PendingRegion(), ScreenArea);
  EXPECT_EQ(host.Surface().At(100, 100), (Rgb{1, 2, 3}));
}

class SkippingStandIn : public TMainWindow {
 public:
  explicit SkippingStandIn(TMainWindow* parent) : TMainWindow(parent) {
    // Entering the Skipping row gives this window that screen's state without the real screen's
    // table.
    Enter(*Live().FindScreen(Screen::Skipping));
  }
  void Paint(DeviceContext&) override {}
  // Returning true tells the caller that the selection has been redrawn here, so the screen area
  // is not invalidated as well.
  bool RefreshSelection() override {
    ++Refreshes;
    return true;
  }
  int Refreshes = 0;
};

TEST_F(ShellSelectors, InState9NumberAndSpanChangesRefreshOnlyTheTable) {
  auto owned = std::make_unique<SkippingStandIn>(&Main());
  // The reference is taken before ownership moves to the session; the unique_ptr is empty after
  // that.
  SkippingStandIn& screen = *owned;
  ASSERT_TRUE(Live().OpenScreen(std::move(owned)).Ok());
  HeadlessHost& host = HostOf(screen);
  const int refreshes[] = {Cmd::NumberDown,       Cmd::NumberUp,         Cmd::NumberToTestFirst,
                           Cmd::NumberToTestLast, Cmd::DrawsToTestFirst, Cmd::DrawsToTestLast};
  int expected = 0;
  for (int id : refreshes) {
    system.PaintAll();
    screen.Command(id);
    EXPECT_EQ(screen.Refreshes, ++expected) << "command " << id;
    EXPECT_TRUE(host.PendingRegion().Empty()) << "command " << id;
  }
  // The span buttons belong to screens 1 and 3 and always repaint.
  screen.Command(Cmd::SpanButtonFirst);
  // The count has not moved since the loop, so the span button went past RefreshSelection to a
  // full repaint.
  EXPECT_EQ(screen.Refreshes, expected);
  EXPECT_EQ(host.PendingRegion(), ScreenArea);
}

TEST_F(ShellSelectors, ScreensThatUseTheSpanStartOnTheYearSpan) {
  struct Case {
    int Button;
    bool Resets;
  };
  const Case cases[] = {
      {Cmd::OpenFrequency, true},  {Cmd::OpenRegression, true}, {Cmd::OpenConjunction, true},
      {Cmd::OpenOverdue, true},    {Cmd::OpenPatterns, true},   {Cmd::OpenSkipping, true},
      {Cmd::OpenChartDate, false}, {Cmd::OpenEntryDate, false}, {Cmd::OpenTrendDate, false},
      {Cmd::OpenRandom, false},
  };
  for (const Case& c : cases) {
    // Starting from 6 makes both outcomes visible: a screen that resets the span leaves 1, the
    // others leave 6.
    Live().Chosen.TestSpan = 6;
    Main().Command(c.Button);
    EXPECT_EQ(Live().Chosen.TestSpan, c.Resets ? 1 : 6) << "button " << c.Button;
    Top().Command(Cmd::ExitScreen);
  }
}

TEST_F(ShellSelectors, TheTestedNumberOutlivesTheScreens) {
  Main().Command(Cmd::OpenRegression);
  // The first id stands for 1, so 16 further on is 17.
  Top().Command(Cmd::NumberToTestFirst + 16);
  Top().Command(Cmd::ExitScreen);
  Main().Command(Cmd::OpenSkipping);
  EXPECT_EQ(Live().Chosen.TestedNumber, 17);
  Top().Command(Cmd::ExitScreen);
  // Start-up sets it back to 1.
  Live().Shutdown();
  ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  EXPECT_EQ(Live().Chosen.TestedNumber, 1);
}

}  // namespace
