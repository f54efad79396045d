#include "dates/date_screen.h"

#include <optional>

#include "dates/date_panel.h"
#include "dates/date_selection.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/calendar.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/session.h"

namespace {

constexpr Rect CalendarHalf{5, 5, 313, 434};
constexpr Rect DateHalf{313, 5, 632, 434};
constexpr int FrameWidth = 3;

constexpr Point Heading{345, 60};
constexpr std::string_view HeadingText = "Veltora 'Pentivo' Numbers Drawn on:";
constexpr int InstructionY = 276;

// The grid: columns 40 wide from x 20, bands 36 high from y 14 (month title, weekday
// header, then six day rows).
constexpr int GridLeft = 20;
constexpr int ColumnWidth = 40;
constexpr int GridTop = 14;
constexpr int BandHeight = 36;
constexpr int GridLineWidth = 2;
constexpr int OuterLineTop = 14;
constexpr int OuterLineBottom = 301;
constexpr int InnerLineTop = 50;
constexpr int InnerLineBottom = 300;
constexpr int HorizontalLeft = 21;
constexpr int HorizontalRight = 300;
constexpr int WeekdayX = 27;  // plus 40 per column
constexpr int WeekdayY = 60;

// Number boxes 1..5: left 55j + 290, 36 x 36 from y 158; their text 6 further in.
constexpr int BoxStep = 55;
constexpr int BoxLeft = 290;
constexpr int BoxTop = 158;
constexpr int BoxBottom = 194;
constexpr int BoxSize = 35;
constexpr int BoxTextX = 296;
constexpr int BoxTextY = 168;

constexpr Point DateLine{320, 96};
constexpr Point MonthLine{82, 24};

// A day cell's frame and text, relative to the cell's column and row.
constexpr int DayFrameLeft = -15;  // from 40c
constexpr int DayFrameRight = 14;
constexpr int DayFrameTop = 55;  // from 36r
constexpr int DayFrameBottom = 80;
constexpr int DayTextX = -12;
constexpr int DayTextY = 60;
constexpr int DayFrameWidth = 3;

// A click chooses the day whose cell it lands in: between the grid's lines, the six
// day rows below the weekday header.
constexpr int FirstDayRowTop = GridTop + 2 * BandHeight;
constexpr int DayRows = 6;
constexpr int Columns = 7;

}  // namespace

std::vector<ButtonSpec> TDateScreen::ArchiveButtons(std::string_view openText) {
  return {
      {Cmd::OpenSecondLevel, std::string(openText), 318, 310, 310, 60},
      {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
      {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
      {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {Cmd::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {Cmd::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  };
}

void TDateScreen::PaintCalendar(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenFrame(dc, Palette::Red);
  DrawFrame(dc, CalendarHalf.Left, CalendarHalf.Top, CalendarHalf.Right, CalendarHalf.Bottom,
            FrameWidth, Palette::Magenta);
  DrawFrame(dc, DateHalf.Left, DateHalf.Top, DateHalf.Right, DateHalf.Bottom, FrameWidth,
            Palette::Magenta);

  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(Heading.X, Heading.Y, HeadingText);
  if (const auto instruction = InstructionFor(Shared(), State()))
    dc.TextOut(instruction->X, InstructionY, instruction->Text);

  for (int i = -1; i <= 7; ++i) {
    if (i >= 0) {
      const int x = ColumnWidth * i + GridLeft;
      const bool outer = i == 0 || i == 7;
      DrawLine(dc, x, outer ? OuterLineTop : InnerLineTop, x,
               outer ? OuterLineBottom : InnerLineBottom, PenStyle::Solid, GridLineWidth,
               Palette::Blue);
      if (i >= 1 && i <= 5)
        DrawFrame(dc, BoxStep * i + BoxLeft, BoxTop, BoxStep * i + BoxLeft + BoxSize, BoxBottom,
                  FrameWidth, Palette::Magenta);
    }
    const int y = BandHeight * i + GridTop + BandHeight;
    DrawLine(dc, HorizontalLeft, y, HorizontalRight, y, PenStyle::Solid, GridLineWidth,
             Palette::Blue);
  }

  dc.SetTextColor(Palette::Yellow);
  for (int i = 0; i <= 6; ++i)
    dc.TextOut(ColumnWidth * i + WeekdayX, WeekdayY,
               WeekdayNames[static_cast<std::size_t>(i)].substr(0, 3));

  // The paint's own context covers the panel already; the in-place path below is for
  // navigation, which has no paint to ride on.
  PaintDatePanel(dc, Frames::Every);
}

bool TDateScreen::KeyDown(Key key) {
  int id = 0;
  switch (key) {
    case Key::Left:
      id = Cmd::DrawBack;
      break;
    case Key::Right:
      id = Cmd::DrawAhead;
      break;
    case Key::Up:
      id = Cmd::EightDrawsBack;
      break;
    case Key::Down:
      id = Cmd::EightDrawsAhead;
      break;
    case Key::Home:
      id = Cmd::FirstEnteredDraw;
      break;
    case Key::End:
      id = Cmd::LastEnteredDraw;
      break;
    case Key::Space:
    case Key::Enter:
      return false;
  }
  // A key stands for a button only where the screen has that button (the entry date
  // screen has no "First Entered Draw").
  for (const ButtonSpec& b : Buttons) {
    if (b.Id != id) continue;
    Command(id);
    return true;
  }
  return false;
}

void TDateScreen::LButtonDown(int x, int y) {
  if (x < GridLeft || y < FirstDayRowTop) return;
  const int c = (x - GridLeft) / ColumnWidth;
  const int r = (y - FirstDayRowTop) / BandHeight;
  if (c >= Columns || r >= DayRows) return;
  const DrawDate date = DrawDateOf(Chosen().Date.Selected);
  const int day =
      MonthGridOf(date.Month, date.Year)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  if (day == 0) return;
  if (const std::optional<int> index = DrawOnDayOfMonth(Chosen().Date.Selected, day))
    ChooseDate(*index);
}

std::string TDateScreen::ScreenText() const {
  return DatePanelText(Chosen().Date.Selected, PanelNumbers(Shared(), State()));
}

std::vector<AccessibleItem> TDateScreen::AccessibleItems() const {
  return {{AccessibleKind::Value, "Chosen draw: " + DateText(Chosen().Date.Selected), DateHalf,
           false, true}};
}

void TDateScreen::DrawDatePanel() {
  if (Host() == nullptr) return;
  ClientDC dc(*Host());
  PaintDatePanel(*dc, Frames::Changed);
}

void TDateScreen::PaintDatePanel(DeviceContext& dc, Frames frames) {
  dc.SetBkColor(Palette::LightGrey);
  const DrawDate date = DrawDateOf(Chosen().Date.Selected);

  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(DateLine.X, DateLine.Y, DatePanelLineOf(Chosen().Date.Selected));

  dc.SetTextColor(Palette::Black);
  dc.TextOut(MonthLine.X, MonthLine.Y, MonthTitleLineOf(Chosen().Date.Selected));

  const MonthGrid grid = MonthGridOf(date.Month, date.Year);
  // The frames lie apart from each other and from the days' texts, so a frame in the
  // background colour is needed only where a red one was: in place, the frames of the
  // cell framed before and of the cell framed now are all that change.
  const bool everyFrame = frames == Frames::Every || shownChosenCell_ < 0;
  int chosenCell = -1;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int day = grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      const int cell = (r - 1) * 7 + (c - 1);
      const bool chosen = day == date.Day;
      if (chosen) chosenCell = cell;
      if (everyFrame || chosen || cell == shownChosenCell_) {
        DrawFrame(dc, ColumnWidth * c + DayFrameLeft, BandHeight * r + DayFrameTop,
                  ColumnWidth * c + DayFrameRight, BandHeight * r + DayFrameBottom, DayFrameWidth,
                  chosen ? Palette::Red : Palette::LightGrey);
      }
      dc.TextOut(ColumnWidth * c + DayTextX, BandHeight * r + DayTextY, DayCellText(day));
    }
  }
  // A paint clipped short of the calendar may have left an older red frame in place.
  const bool wholeCalendar = dc.Clip().Intersected(CalendarHalf) == CalendarHalf;
  shownChosenCell_ = everyFrame && !wholeCalendar ? -1 : chosenCell;

  dc.SetTextColor(Palette::Blue);
  const DrawRow numbers = PanelNumbers(Shared(), State());
  for (int j = 1; j <= 5; ++j)
    dc.TextOut(BoxStep * j + BoxTextX, BoxTextY,
               NumberBoxText(numbers[static_cast<std::size_t>(j - 1)]));
}

std::optional<ChoiceKind> TDateScreen::OwnChoiceKind() const {
  // Only the open date screen moves: a second-level screen covering it keeps the
  // choice it was built for.
  if (Shared().State() != State()) return std::nullopt;
  const ScreenRow* own = Shared().FindScreen(State());
  switch (own == nullptr ? Navigation::None : own->Navigate) {
    case Navigation::None:
      return std::nullopt;
    case Navigation::Archive:
      return ChoiceKind::Archive;
    case Navigation::Entry:
      return ChoiceKind::Entry;
  }
  return std::nullopt;
}

bool TDateScreen::OnCommand(int id) {
  const bool navigation = (id >= Cmd::NavigateFirst && id <= Cmd::NavigateLast) ||
                          (id >= Cmd::GoBackFirst && id <= Cmd::GoBackLast) ||
                          (id >= Cmd::GoForwardFirst && id <= Cmd::GoForwardLast);
  if (!navigation) return false;
  const std::optional<ChoiceKind> kind = OwnChoiceKind();
  if (!kind) return false;
  Chosen().Date = Navigate(Chosen().Date, *kind, id);
  // Redrawn also when the choice stood still, so a press always shows its answer.
  DrawDatePanel();
  return true;
}

void TDateScreen::ChooseDate(int index) {
  const std::optional<ChoiceKind> kind = OwnChoiceKind();
  if (!kind) return;
  const std::optional<DateChoice> chosen = ChooseDraw(Chosen().Date, *kind, index);
  if (!chosen) return;
  Chosen().Date = *chosen;
  DrawDatePanel();
}
