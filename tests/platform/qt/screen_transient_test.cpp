// Every screen is a transient child of the window it was opened from: X11 reads it as
// WM_TRANSIENT_FOR, Wayland as the parent of the screen's toplevel, and either keeps
// the screen above its opener where the program cannot place windows itself.

#include <QWindow>

#include "gui_fixture.h"
#include "shell/commands.h"
#include "support/live_session.h"

namespace {

class ScreenTransientTest : public ProgramTest {
 protected:
  QWindow* WindowOf(const TWindow* w) const {
    QWidget* frame = FrameOf(w);
    return frame != nullptr ? frame->windowHandle() : nullptr;
  }
};

TEST_F(ScreenTransientTest, EachScreenIsATransientChildOfItsOpener) {
  TMainWindow* main = Live().MainWindow();
  ASSERT_NE(WindowOf(main), nullptr);
  EXPECT_EQ(WindowOf(main)->transientParent(), nullptr) << "the main window stands alone";

  Click(main, Cmd::OpenChartDate);  // "Frequency Chart": its date screen
  TMainWindow* dates = Live().TopWindow();
  ASSERT_NE(dates, main);
  ASSERT_NE(WindowOf(dates), nullptr);
  EXPECT_EQ(WindowOf(dates)->transientParent(), WindowOf(main));

  Click(dates, Cmd::OpenSecondLevel);  // "View Chart"
  TMainWindow* chart = Live().TopWindow();
  ASSERT_NE(chart, dates);
  ASSERT_NE(WindowOf(chart), nullptr);
  EXPECT_EQ(WindowOf(chart)->transientParent(), WindowOf(dates));
}

}  // namespace
