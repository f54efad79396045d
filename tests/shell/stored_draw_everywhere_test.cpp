// After a draw is stored every analysis counts it at once: nothing is cached between
// paints, so each screen opened afterwards shows a different picture.

#include <gtest/gtest.h>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "platform/headless/headless_system.h"
#include "shell/commands.h"
#include "shell/draw_saving.h"
#include "shell/screen_state.h"
#include "shell/screen_table.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"

namespace {

// Commands are sent in turn, each to the window on top at that moment, so a road may pass through
// a date screen.
struct Road {
  const char* Screen;
  std::vector<int> Commands;  // from the main window
};

// Goes down the road, paints, copies the pixels and returns to the main window, so that the next
// road starts from the same place.
std::vector<std::uint32_t> Picture(HeadlessWindowSystem& system, const Road& road) {
  for (int id : road.Commands) Live().TopWindow()->Command(id);
  system.PaintAll();
  const Framebuffer& f = system.HostOf(*Live().TopWindow())->Surface();
  // The pixels are copied because the surface belongs to a window that the loop below closes.
  std::vector<std::uint32_t> pixels(f.Data(), f.Data() + f.Width() * f.Height());
  // Leaves one level at a time and looks the level up again on each pass: a frequency chart needs
  // ExitSecondLevel, then its date screen needs ExitScreen.
  while (Live().State() != Screen::Main)
    Live().TopWindow()->Command(
        Level(*Live().FindScreen(Live().State())) == 2 ? Cmd::ExitSecondLevel : Cmd::ExitScreen);
  return pixels;
}

TEST(StoredDraw, EveryAnalysisCountsItAtOnce) {
  const std::vector<Road> roads = {
      {"frequency, 12 draws", {Cmd::OpenFrequency, Cmd::SpanButtonFirst + 4}},
      {"regression", {Cmd::OpenRegression}},
      {"conjunction, 12 draws", {Cmd::OpenConjunction, Cmd::SpanButtonFirst + 4}},
      {"overdue", {Cmd::OpenOverdue}},
      {"patterns", {Cmd::OpenPatterns}},
      {"skipping, whole history", {Cmd::OpenSkipping, Cmd::DrawsToTestFirst + 5}},
      {"frequency chart up to the last draw", {1004, Cmd::OpenSecondLevel}},
      {"entry date screen", {Cmd::OpenEntryDate}},
  };
  HeadlessWindowSystem system;
  SetPlatform(&system);
  LoadDeliveredHistory(Live().Draws);
  ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  // The draw stored below contains 1, so the screens that test a single number have something new
  // to show.
  Live().Chosen.TestedNumber = 1;
  std::vector<std::vector<std::uint32_t>> before;
  // All the pictures are taken before the draw is saved, in the order of roads, so an index fits
  // both lists.
  for (const Road& road : roads) before.push_back(Picture(system, road));

  const Result<Status> saved = SaveDraw(Live(), NextDrawRow, DrawRow{1, 6, 18, 29, 33});
  ASSERT_TRUE(saved.Ok());
  for (std::size_t i = 0; i < roads.size(); ++i)
    EXPECT_NE(Picture(system, roads[i]), before[i]) << roads[i].Screen << " did not change";

  Live().Shutdown();
  SetPlatform(nullptr);
  // The session is shared by the tests of this process, so the delivered history is loaded again
  // to keep the extra draw out of later ones.
  LoadDeliveredHistory(Live().Draws);
}

}  // namespace
