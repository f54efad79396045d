#include "screens/skipping_screen.h"

#include <algorithm>
#include <span>

#include "analysis/skipping_analysis.h"
#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"
#include "shell/session.h"

namespace {

constexpr int ButtonY = 395;
constexpr int ButtonHeight = 40;

// The frame and the table.
constexpr int ColumnHeadingX0 = 156;  // + 40 i: the units digit i
constexpr int ColumnHeadingY = 40;
constexpr int RowHeadingX = 111;
constexpr int RowHeadingY0 = 70;  // + 30 i: "10" .. "90"
constexpr int GridLeft = 102;
constexpr int GridRight = 536;
constexpr int GridRowY0 = 63;      // + 30 i
constexpr int GridColumnX0 = 139;  // + 40 i
constexpr int GridTop = 36;
constexpr int GridBottom = 360;
constexpr int GridWidth = 2;
constexpr int CellStepX = 40;
constexpr int CellStepY = 30;

struct Segment {
  int X1, Y1, X2, Y2;
};
// The heavy red outline: the top, below the column headings, the bottom, the left
// edge, right of the row headings, the right edge.
constexpr Segment HeavyLines[] = {
    {98, 32, 539, 32}, {98, 62, 539, 62},   {98, 363, 539, 363},
    {98, 35, 98, 363}, {138, 35, 138, 363}, {539, 35, 539, 363},
};
constexpr int HeavyWidth = 5;

// A cell of gap 10 r + c: cleared from (147, 73) to (172, 83) before its count is
// written at (147, 70), each shifted by the cell steps.
constexpr int CellClearLeft = 147;
constexpr int CellClearTop = 73;
constexpr int CellClearRight = 172;
constexpr int CellClearBottom = 83;
constexpr int CellTextX = 147;
constexpr int CellTextY = 70;

constexpr int CaptionX = 500;  // "Tested Number:"
constexpr int HeadlineY = 7;
constexpr int NumberX = 610;
constexpr int CountX = 200;  // ten blanks, then for the whole history its draw count
constexpr int HeadingX = 240;
constexpr int WholeHistoryCode = 6;

// The table for the tested number and span, over the whole history.
GapTable CurrentGapTable(const Session& s) {
  return ComputeGapTable(s.Draws.All(), s.Chosen.TestedNumber,
                         SkippingSpanDraws(s.Chosen.TestSpan, s.Draws.Count()));
}

void DrawTable(DeviceContext& dc, const Session& s) {
  dc.SetBkColor(Palette::LightGrey);
  const GapTable table = CurrentGapTable(s);

  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(NumberX, HeadlineY, SkippingNumberText(s.Chosen.TestedNumber));

  dc.SetTextColor(Palette::Purple);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const int dx = CellStepX * c, dy = CellStepY * r;
      DrawBox(dc, CellClearLeft + dx, CellClearTop + dy, CellClearRight + dx, CellClearBottom + dy,
              1, Palette::LightGrey);
      const std::string text =
          GapCellText(table[static_cast<std::size_t>(r) * 10 + static_cast<std::size_t>(c)]);
      if (!text.empty()) dc.TextOut(CellTextX + dx, CellTextY + dy, text);
    }
  }

  dc.SetTextColor(Palette::Blue);
  dc.TextOut(CountX, HeadlineY, "          ");
  dc.TextOut(HeadingX, HeadlineY, SkippingSpanHeading(s.Chosen.TestSpan));
  if (s.Chosen.TestSpan == WholeHistoryCode) {
    dc.SetTextColor(Palette::Yellow);
    dc.TextOut(CountX, HeadlineY, FormatNumber(s.Draws.Count(), 0));
  }
}

}  // namespace

TSkippingScreen::TSkippingScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::NumberDown, "Number DN", 7, ButtonY, 208, ButtonHeight},
             {Cmd::NumberUp, "Number UP", 215, ButtonY, 208, ButtonHeight},
             {Cmd::ExitScreen, "Exit", 423, ButtonY, 209, ButtonHeight}};
}

void TSkippingScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenFrame(dc, Palette::Red);
  for (int i = 0; i <= 9; ++i) {
    dc.TextOut(ColumnHeadingX0 + CellStepX * i, ColumnHeadingY, FormatNumber(i, 1));
    if (i == 0) continue;
    dc.TextOut(RowHeadingX, RowHeadingY0 + CellStepY * i, FormatNumber(10 * i, 2));
    DrawLine(dc, GridLeft, GridRowY0 + CellStepY * i, GridRight, GridRowY0 + CellStepY * i,
             PenStyle::Solid, GridWidth, Palette::Blue);
    DrawLine(dc, GridColumnX0 + CellStepX * i, GridTop, GridColumnX0 + CellStepX * i, GridBottom,
             PenStyle::Solid, GridWidth, Palette::Blue);
  }
  for (const Segment& s : HeavyLines)
    DrawLine(dc, s.X1, s.Y1, s.X2, s.Y2, PenStyle::Solid, HeavyWidth, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(CaptionX, HeadlineY, "Tested Number:");
  // The table as the refresh draws it, but through the paint's own context: inside
  // its clip and shown once with the rest of the paint.
  DrawTable(dc, Shared());
}

void TSkippingScreen::RefreshSkippingTable() {
  if (Host() == nullptr) return;
  ClientDC dc(*Host());
  DrawTable(*dc, Shared());
}

std::string TSkippingScreen::ScreenText() const {
  return SkippingText(CurrentGapTable(Shared()), Chosen().TestedNumber, Chosen().TestSpan);
}
