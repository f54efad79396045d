#include "screens/patterns_screen.h"

#include <array>
#include <utility>
#include <vector>

#include "analysis/patterns_analysis.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"
#include "shell/session.h"

namespace {

constexpr int ExitX = 7;
constexpr int ExitY = 395;
constexpr int ExitWidth = 625;
constexpr int ExitHeight = 40;

constexpr int TickX0 = 5;  // + 3 i: under the column of draw i
constexpr int TickStep = 3;
constexpr int TickTop = 357;
constexpr int TickBottom = 363;

constexpr Point PastLabel{7, 370};
constexpr Point PresentLabel{569, 370};
constexpr Point SpanLabel{250, 370};
constexpr Point CaptionAt{480, 20};
constexpr Point NumberAt{604, 15};

// Presses strictly between these heights select a number; others are ignored.
constexpr int ClickAbove = 37;
constexpr int ClickBelow = 353;

// A height inside number n's row band (9n + 29 to 9n + 37).
constexpr int RowMiddleY(int n) {
  return 9 * n + 33;
}

// The indicated number, and the marks of `numbers` in every draw, the indicated
// number's in yellow.
void DrawIndicated(DeviceContext& dc, const Session& s, const NumberSet& numbers) {
  const int tested = s.Chosen.TestedNumber;
  dc.SetBkColor(Palette::LightGrey);
  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(NumberAt.X, NumberAt.Y, PatternsNumberText(tested));
  // Marks never overlap, so drawing them by colour rather than by column leaves the
  // same picture, with one pen and brush per colour.
  std::vector<Rect> plain, indicated;
  for (const PatternMark& m : PatternMarks(s.Draws.Latest(RecentSpan), tested, numbers))
    (m.Indicated ? indicated : plain).push_back(Rect{m.X, m.Top, m.X + 1, m.Bottom});
  DrawBoxes(dc, plain, 1, Palette::Purple);
  DrawBoxes(dc, indicated, 1, Palette::Yellow);
}

}  // namespace

TPatternsScreen::TPatternsScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::ExitScreen, "Exit", ExitX, ExitY, ExitWidth, ExitHeight}};
}

void TPatternsScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenFrame(dc, Palette::Violet);
  std::array<std::pair<Point, Point>, RecentSpan> ticks;
  for (int i = 1; i <= RecentSpan; ++i)
    ticks[static_cast<std::size_t>(i - 1)] = {{TickStep * i + TickX0, TickTop},
                                              {TickStep * i + TickX0, TickBottom}};
  DrawLines(dc, ticks, PenStyle::Solid, 1, Palette::DarkRed);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(PastLabel.X, PastLabel.Y, "<-208 Draws Back");
  dc.TextOut(PresentLabel.X, PresentLabel.Y, "Present->");
  dc.SetTextColor(Palette::Blue);
  dc.TextOut(SpanLabel.X, SpanLabel.Y, "Past Year - 208 Draws");
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(CaptionAt.X, CaptionAt.Y, "Indicated Number:");
  // The marks as the refresh draws them, but through the paint's own context: inside
  // its clip and shown once with the rest of the paint.
  DrawIndicated(dc, Shared(), NumberSet().set());
  shownIndicated_ = Chosen().TestedNumber;
}

void TPatternsScreen::LButtonDown(int /*x*/, int y) {
  if (y <= ClickAbove || y >= ClickBelow) return;
  if (const auto number = PatternsNumberAt(y)) Chosen().TestedNumber = *number;
  RefreshPatterns();
}

bool TPatternsScreen::KeyDown(Key key) {
  if (key != Key::Up && key != Key::Down) return false;
  const int number = Chosen().TestedNumber + (key == Key::Up ? -1 : 1);
  // At either end the key stands still, as a press above or below the rows does.
  if (number >= 1 && number <= 35) LButtonDown(0, RowMiddleY(number));
  return true;
}

std::string TPatternsScreen::ScreenText() const {
  return PatternsText(Draws().Latest(RecentSpan), Chosen().TestedNumber);
}

void TPatternsScreen::RefreshPatterns() {
  if (Host() == nullptr) return;
  // Marks never overlap and the others keep their colour: only those of the number
  // that was yellow and of the one that is now are drawn again.
  NumberSet numbers;
  if (shownIndicated_ >= 1 && shownIndicated_ <= 35 && Chosen().TestedNumber >= 1 &&
      Chosen().TestedNumber <= 35) {
    numbers.set(static_cast<std::size_t>(shownIndicated_));
    numbers.set(static_cast<std::size_t>(Chosen().TestedNumber));
  } else {
    numbers.set();
  }
  ClientDC dc(*Host());
  DrawIndicated(*dc, Shared(), numbers);
  shownIndicated_ = Chosen().TestedNumber;
}
