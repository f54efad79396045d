/*
 * Checks the main window as built and as painted: its caption, menu and button layout, then every
 * pixel of its client area. The picture tests read the headless host's surface and count differing
 * pixels, so a failure gives one number and not a message for each pixel.
 */
#include <string>

#include "platform/raster/palette.h"
#include "platform/window/bitmap_resource.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "support/shell_fixture.h"

namespace {

using MainWindow = ShellTest;

TEST_F(MainWindow, HasItsCaptionMenuAndElevenButtonsInOrder) {
  EXPECT_EQ(Main().Caption, "Veltora 'Pentivo' Lottery Analyzer");
  EXPECT_EQ(Main().MenuName, "menum");
  EXPECT_EQ(Main().Kind, WindowKind::Main);
  EXPECT_EQ(Main().Parent(), nullptr);
  struct Want {
    int Id;
    const char* Text;
    int X, Y, Width, Height;
  };
  // The buttons touch but do not overlap. Each row starts 35 below the last, which is the button
  // height, and Exit Program fills the gap between the second row's buttons: 30 + 229 = 259 on the
  // left, 259 + 120 = 379 on the right.
  const Want want[] = {
      {Cmd::OpenFrequency, "Frequency Analyses", 10, 260, 229, 35},
      {Cmd::OpenRegression, "Regression Analyses", 30, 295, 229, 35},
      {Cmd::OpenConjunction, "Conjunction Analyses", 50, 330, 229, 35},
      {Cmd::OpenOverdue, "'OVERDUE' Chart", 70, 365, 229, 35},
      {Cmd::OpenChartDate, "Frequency Chart", 90, 400, 229, 35},
      {Cmd::OpenPatterns, "Patterns", 399, 260, 229, 35},
      {Cmd::OpenSkipping, "Skipping Habit Table", 379, 295, 229, 35},
      {Cmd::OpenTrendDate, "Archives and Trend Analyses", 359, 330, 229, 35},
      {Cmd::OpenEntryDate, "Enter New or Change Old Data", 339, 365, 229, 35},
      {Cmd::OpenRandom, "Random Generator", 319, 400, 229, 35},
      {Cmd::ExitProgram, "Exit Program", 259, 260, 120, 70},
  };
  // A wrong count must stop the test here, since the loop indexes the window's buttons by the
  // positions in this table.
  ASSERT_EQ(Main().Buttons.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const ButtonSpec& b = Main().Buttons[i];
    SCOPED_TRACE(want[i].Text);
    EXPECT_EQ(b.Id, want[i].Id);
    EXPECT_EQ(b.Text, want[i].Text);
    EXPECT_EQ(b.X, want[i].X);
    EXPECT_EQ(b.Y, want[i].Y);
    EXPECT_EQ(b.Width, want[i].Width);
    EXPECT_EQ(b.Height, want[i].Height);
    // Every button lies inside the client area.
    EXPECT_LE(b.X + b.Width, ClientWidth);
    EXPECT_LE(b.Y + b.Height, ClientHeight);
  }
}

TEST_F(MainWindow, PaintsTheTitlePictureCentredAt177By35) {
  const Framebuffer* title = FindBitmap("BITMAP_1");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->Width(), 286);
  ASSERT_EQ(title->Height(), 176);
  const Framebuffer& pixels = HostOf(Main()).Surface();
  int wrong = 0;
  for (int y = 0; y < ClientHeight; ++y) {
    for (int x = 0; x < ClientWidth; ++x) {
      // The ends are exclusive: the picture covers x 177 to 462 and y 35 to 210, and everything
      // around it must be light grey.
      const bool inside = x >= 177 && x < 177 + 286 && y >= 35 && y < 35 + 176;
      const Rgb want = inside ? title->At(x - 177, y - 35) : Palette::LightGrey;
      wrong += pixels.At(x, y) != want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(MainWindow, UncoveredAgainItShowsTheSamePicture) {
  // This has to be a copy. A reference would follow the surface through the repaint, and the
  // comparison would set the picture against itself.
  const Framebuffer before = HostOf(Main()).Surface();
  Main().Command(Cmd::OpenFrequency);
  Top().Command(Cmd::ExitScreen);
  HostOf(Main()).PaintWhole();
  const Framebuffer& after = HostOf(Main()).Surface();
  int wrong = 0;
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x) wrong += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
