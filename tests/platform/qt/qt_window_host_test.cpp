/*
 * Tests the Qt side of a window with a probe that records the paints, commands, clicks and close
 * requests it receives. A test makes the probe's window through Create, acts on the Qt widgets or
 * on the probe, and compares the records with the pixels the client view shows. Paints wait for
 * the event loop, so an invalidation is checked only after SettleEvents, while a ClientDC shows
 * its drawing without one. The later tests cover menus, failed creation, destruction from a
 * handler, modal boxes and quitting.
 */
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <vector>

#include "gui_fixture.h"

namespace {

constexpr Rgb Grey{192, 192, 192};
// The probe's paint never draws red. Red pixels set by a test are marks: one that survives a paint
// shows that nothing was erased there.
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rect Square{20, 20, 30, 30};  // what every paint of the probe draws

// A window that records what the platform does to it.
class Probe : public TWindow {
 public:
  explicit Probe(TWindow* parent = nullptr) : TWindow(parent) {
    Kind = parent == nullptr ? WindowKind::Main : WindowKind::Screen;
    Caption = "Probe";
    // Has to name an existing menu resource, or the window is not made.
    MenuName = "menum";
    ObjectName = "probe";
  }
  void Paint(DeviceContext& dc) override {
    // One entry per paint, so the size of clips counts the paints and each entry tells which area
    // was asked for.
    clips.push_back(dc.Clip());
    dc.SelectPen(Pen{PenStyle::Null, 1, Blue});
    dc.SelectBrush(Brush{false, Blue});
    dc.Rectangle(Square.Left, Square.Top, Square.Right, Square.Bottom);
  }
  void Command(int id) override {
    commands.push_back(id);
    // Destroys the window while its own command handler is still running. The Probe object itself
    // lives on in the fixture, so its records can be read afterwards.
    if (id == DestroyMyself) Platform().DestroyWindow(*this);
  }
  void LButtonDown(int x, int y) override { clicks.push_back(Point{x, y}); }
  void LButtonDoubleClick(int x, int y) override { doubleClicks.push_back(Point{x, y}); }
  // Only counts the request and leaves the window open, which lets a test tell asking from
  // closing.
  void CloseRequested() override { ++closeRequests; }

  static constexpr int DestroyMyself = 42;
  std::vector<Rect> clips;
  std::vector<int> commands;
  std::vector<Point> clicks;
  std::vector<Point> doubleClicks;
  int closeRequests = 0;
};

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPlatform(&system_); }
  void TearDown() override {
    // The child goes before its parent. This also runs for a probe whose window was never made or
    // is already destroyed.
    for (Probe* p : {&child_, &probe_}) system_.DestroyWindow(*p);
    // Lets pending deletions run while the platform is still set.
    SettleEvents();
    SetPlatform(nullptr);
  }
  // For windows that can be made: HostOf gives null for one that was not. The first paint has run
  // by the time this returns, so clips already holds one entry, and tests that count later paints
  // clear it first.
  QtWindowHost& Create(Probe& p) {
    EXPECT_TRUE(system_.CreateWindow(p).Ok());
    SettleEvents();
    return *system_.HostOf(p);
  }
  // What the client view shows on screen, one pixel per client pixel.
  static QImage Shown(QtWindowHost& host) { return host.Client()->grab().toImage(); }
  static Rgb ShownAt(QtWindowHost& host, int x, int y) {
    const QRgb c = Shown(host).pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
               static_cast<std::uint8_t>(qBlue(c))};
  }

  // The order of these members matters: child_ takes the address of probe_, and since members are
  // destroyed in reverse, system_ outlives both windows.
  QtWindowSystem system_;
  Probe probe_;
  Probe child_{&probe_};
};

TEST_F(QtHostTest, FirstShowPaintsTheWholeClientOnGrey) {
  QtWindowHost& host = Create(probe_);
  ASSERT_EQ(probe_.clips.size(), 1u);
  EXPECT_EQ(probe_.clips[0], (Rect{0, 0, 640, 440}));
  // The two points tell erase and paint apart: (300, 300) lies outside the square and shows the
  // erased background, (25, 25) lies inside it.
  EXPECT_EQ(ShownAt(host, 300, 300), Grey);
  EXPECT_EQ(ShownAt(host, 25, 25), Blue);
}

TEST_F(QtHostTest, InvalidationPaintsClippedToItsBoundsWithoutErasing) {
  QtWindowHost& host = Create(probe_);
  host.Surface().Set(5, 5, Red);      // outside the invalidated area
  host.Surface().Set(150, 120, Red);  // inside it, where the paint draws nothing
  probe_.clips.clear();
  probe_.InvalidateRect(Rect{100, 100, 200, 150});
  probe_.InvalidateRect(Rect{10, 10, 40, 40});
  probe_.InvalidateRect(Rect{600, 400, 700, 500});  // reaches outside the client
  SettleEvents();
  ASSERT_EQ(probe_.clips.size(), 1u) << "one paint for everything pending";
  // The bounds of the three rectangles are 10, 10, 700, 500, cut to the 640 by 440 client. The
  // point (150, 120) lies inside them and keeps its red, as invalidating does not erase.
  EXPECT_EQ(probe_.clips[0], (Rect{10, 10, 640, 440}));
  EXPECT_EQ(ShownAt(host, 150, 120), Red) << "no erase";
  EXPECT_EQ(ShownAt(host, 25, 25), Blue);
  EXPECT_EQ(host.Surface().At(5, 5), Red);
}

TEST_F(QtHostTest, ClientDcShowsItsDrawingAtOnceWithoutAPaint) {
  QtWindowHost& host = Create(probe_);
  const int paints = host.Paints();
  {
    // The block ends the ClientDC before the checks. No SettleEvents follows, so the drawing has
    // to show without a pass of the event loop.
    ClientDC dc(host);
    dc->SelectPen(Pen{PenStyle::Null, 1, Red});
    dc->SelectBrush(Brush{false, Red});
    dc->Rectangle(200, 200, 210, 210);
  }
  EXPECT_EQ(host.Paints(), paints);
  EXPECT_EQ(ShownAt(host, 205, 205), Red);
  EXPECT_EQ(host.Paints(), paints) << "showing is not painting";
}

TEST_F(QtHostTest, PresentKeepsWhatIsPendingForTheNextPaint) {
  QtWindowHost& host = Create(probe_);
  probe_.clips.clear();
  // With this rectangle pending, the empty ClientDC block below must neither run the paint nor
  // drop the rectangle.
  probe_.InvalidateRect(Rect{0, 0, 50, 50});
  { ClientDC dc(host); }
  EXPECT_TRUE(probe_.clips.empty());
  SettleEvents();
  ASSERT_EQ(probe_.clips.size(), 1u);
  EXPECT_EQ(probe_.clips[0], (Rect{0, 0, 50, 50}));
}

TEST_F(QtHostTest, UncoveredWindowIsErasedAndPaintedWhole) {
  QtWindowHost& host = Create(probe_);
  Create(child_);
  // The mark sits where the paint draws nothing, so only an erase can turn it grey again. That is
  // what sets uncovering apart from a plain invalidation.
  host.Surface().Set(300, 300, Red);
  probe_.clips.clear();
  system_.DestroyWindow(child_);
  SettleEvents();
  ASSERT_EQ(probe_.clips.size(), 1u);
  EXPECT_EQ(probe_.clips[0], (Rect{0, 0, 640, 440}));
  EXPECT_EQ(ShownAt(host, 300, 300), Grey);
  EXPECT_EQ(ShownAt(host, 25, 25), Blue);
}

TEST_F(QtHostTest, LeftClicksReachTheWindowInClientCoordinates) {
  QtWindowHost& host = Create(probe_);
  QTest::mouseClick(host.Client(), Qt::LeftButton, {}, QPoint(123, 321));
  QTest::mouseClick(host.Client(), Qt::RightButton, {}, QPoint(5, 6));
  ASSERT_EQ(probe_.clicks.size(), 1u);
  EXPECT_EQ(probe_.clicks[0], (Point{123, 321}));
}

// A double click is two presses and then the double click, at the same client point.
TEST_F(QtHostTest, ADoubleClickReachesTheWindowAfterItsPresses) {
  QtWindowHost& host = Create(probe_);
  QTest::mouseDClick(host.Client(), Qt::LeftButton, {}, QPoint(40, 62));
  QTest::mouseDClick(host.Client(), Qt::RightButton, {}, QPoint(5, 6));
  ASSERT_EQ(probe_.doubleClicks.size(), 1u);
  EXPECT_EQ(probe_.doubleClicks[0], (Point{40, 62}));
  // Leaves the number of single presses open and asks only that at least one arrived.
  EXPECT_FALSE(probe_.clicks.empty());
}

// On a scaled screen a press lands inside a logical pixel: it belongs to that pixel,
// not to the nearest one, or hit tests are off by one at their right and lower edges.
TEST_F(QtHostTest, APressInsideAPixelBelongsToThatPixel) {
  QtWindowHost& host = Create(probe_);
  const QPointF inside(59.75, 391.5);
  // Built by hand because QTest::mouseClick takes a QPoint, which has no fractions. Rounding would
  // turn (59.75, 391.5) into (60, 392), one pixel too far each way.
  QMouseEvent press(QEvent::MouseButtonPress, inside, host.Client()->mapToGlobal(inside),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(host.Client(), &press);
  ASSERT_EQ(probe_.clicks.size(), 1u);
  EXPECT_EQ(probe_.clicks[0], (Point{59, 391}));
}

TEST_F(QtHostTest, MenuItemsDeliverTheirIdsAndGrayById) {
  QtWindowHost& host = Create(probe_);
  // The object name carries the command id, here the one of Cmd::About.
  QAction* about = host.MenuBar()->findChild<QAction*>("action-12");
  ASSERT_NE(about, nullptr);
  about->trigger();
  EXPECT_EQ(probe_.commands, std::vector<int>{Cmd::About});

  EXPECT_TRUE(probe_.IsMenuItemEnabled(Cmd::About));
  probe_.EnableMenuItem(Cmd::About, false);
  EXPECT_FALSE(about->isEnabled());
  EXPECT_FALSE(probe_.IsMenuItemEnabled(Cmd::About));
  probe_.EnableMenuItem(Cmd::About, true);
  EXPECT_TRUE(about->isEnabled());

  probe_.EnableMenuItem(9999, false);  // not in the menu: ignored
  // An id that is not in the menu reads as disabled, whatever was set for it.
  EXPECT_FALSE(probe_.IsMenuItemEnabled(9999));
}

TEST_F(QtHostTest, UnknownMenuMakesNoWindow) {
  probe_.MenuName = "no-such-menu";
  // Counted before the attempt, so that a half-made frame left behind by the failure would show.
  const auto before = QApplication::topLevelWidgets().size();
  const Status made = system_.CreateWindow(probe_);
  EXPECT_EQ(made.Code(), ErrorWindowNotMade);
  EXPECT_EQ(made.Error(), "the menu resource \"no-such-menu\" is missing");
  SettleEvents();
  EXPECT_EQ(system_.HostOf(probe_), nullptr);
  EXPECT_EQ(probe_.Host(), nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(QtHostTest, WindowCanDestroyItselfFromItsOwnButton) {
  probe_.Buttons = {{Probe::DestroyMyself, "Go", 10, 10, 60, 24}};
  QtWindowHost& host = Create(probe_);
  // Watches the frame on its own, since host must not be used once the click has destroyed the
  // window.
  QPointer<QWidget> frame = host.Frame();
  QPushButton* button = host.Client()->findChild<QPushButton*>("button-42");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(probe_.commands, std::vector<int>{Probe::DestroyMyself});
  EXPECT_EQ(probe_.Host(), nullptr);
  // Right after the click the frame is only hidden. The button inside it was still delivering its
  // click, so the deletion waits for the event loop.
  EXPECT_FALSE(frame->isVisible());
  SettleEvents();
  EXPECT_TRUE(frame.isNull());
}

TEST_F(QtHostTest, WindowManagerCloseAsksTheWindowInsteadOfClosing) {
  QtWindowHost& host = Create(probe_);
  // QWidget::close() returns false when the widget refuses the close event. The decision is left
  // to the window, which here only counts.
  EXPECT_FALSE(host.Frame()->close());
  EXPECT_EQ(probe_.closeRequests, 1);
  EXPECT_TRUE(host.Frame()->isVisible());
}

TEST_F(QtHostTest, HiDpiScalesByWholeFactorsWithCrispPixels) {
  QtWindowHost& host = Create(probe_);
  // Twice the 640 by 440 client in each direction, to match the ratio of 2. Black occurs nowhere
  // in the probe's picture, so a spot left unpainted would stand out.
  QImage device(1280, 880, QImage::Format_RGB32);
  device.setDevicePixelRatio(2.0);
  device.fill(Qt::black);
  host.Client()->render(&device);
  // The square covers client pixels 20..29, so device pixels 40..59: no blending at
  // its edges.
  EXPECT_EQ(device.pixel(39, 40), qRgb(192, 192, 192));
  EXPECT_EQ(device.pixel(40, 40), qRgb(0, 0, 255));
  EXPECT_EQ(device.pixel(59, 59), qRgb(0, 0, 255));
  EXPECT_EQ(device.pixel(60, 59), qRgb(192, 192, 192));
}

TEST_F(QtHostTest, ApplicationErrorBoxAsksYesOrNo) {
  Create(probe_);
  for (bool yes : {true, false}) {
    QString caption, text;
    // Has to be set up before the box is asked for: AskContinueAfterError returns only once the
    // box is answered, and the click that answers it comes from this callback.
    WhenModalAppears([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      text = box->text();
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(system_.AskContinueAfterError(&probe_, 3), yes);
    EXPECT_EQ(caption, "Application Error");
    EXPECT_EQ(text, "Error code = 3. Continue?");
  }
}

TEST_F(QtHostTest, MessageBoxShowsCaptionAndTextWithOkAndTheWarningIcon) {
  Create(probe_);
  QString caption, text;
  // Starts as a value the check below rejects, so the test fails if no box appears.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenModalAppears([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  system_.ShowMessage(&probe_, "Saving", "The draw could not be saved.");
  EXPECT_EQ(caption, "Saving");
  EXPECT_EQ(text, "The draw could not be saved.");
  EXPECT_EQ(icon, QMessageBox::Warning) << "failures are warnings, not notices";
}

TEST_F(QtHostTest, QuitBeforeTheLoopRunsIsRememberedAndHidesTheWindows) {
  QtWindowHost& host = Create(probe_);
  // No event loop pass follows: the request, its code and the hidden frame must all hold as soon
  // as Quit returns.
  system_.Quit(5);
  system_.Quit(0);  // the first code holds
  EXPECT_TRUE(system_.QuitRequested());
  EXPECT_EQ(system_.QuitCode(), 5);
  EXPECT_FALSE(host.Frame()->isVisible());
}

}  // namespace
