#include "screens/random_screen.h"

#include <array>

#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/random_pick.h"
#include "platform/raster/palette.h"
#include "screens/random_digits.h"
#include "shell/commands.h"
#include "shell/session.h"

namespace {

constexpr int ButtonY = 386;
constexpr int ButtonHeight = 50;

// Box k spans (120 k + 18, d + 10) to (120 k + 140, d + 180); odd positions sit lower.
constexpr int BoxStep = 120;
constexpr int BoxLeft = 18;
constexpr int BoxRight = 140;
constexpr int BoxTop = 10;
constexpr int BoxBottom = 180;
constexpr int LowerOffset = 198;
constexpr int BoxBorder = 5;

// The centre of cell column 0 of each digit place, + 10 per column; a cell's block
// runs from 3 left of it to 6 right, and 10 above to 10 below its row's centre.
constexpr int TensX0 = 47;
constexpr int UnitsX0 = 90;
constexpr int CellStep = 10;
constexpr int BlockLeft = -3;
constexpr int BlockRight = 6;
constexpr int RowStep = 19;    // row r is centred at 19 (r + 2) + d
constexpr int RowCentre0 = 2;  // rows start two steps down
constexpr int BlockHalfHeight = 10;

struct PositionColours {
  Rgb Box;
  Rgb Digit;
};
constexpr std::array<PositionColours, 5> Colours = {{
    {Palette::Yellow, Palette::Blue},
    {Palette::Green, Palette::Orange},
    {Palette::Cyan, Palette::Magenta},
    {Palette::Magenta, Palette::Yellow},
    {Palette::Red, Palette::Green},
}};

// A block of the digit pen's colour: the ten one-pixel lines x0 - 3 .. x0 + 6, each
// from 10 above the row's centre to 10 below it (end left out), laid as one rectangle
// rather than ten lines, which would cost a call per pixel.
void FillCell(DeviceContext& dc, int x0, int yCentre) {
  const BrushGuard brush(dc, Brush{false, dc.CurrentPen().Colour});
  const PenGuard noBorder(dc, Pen{PenStyle::Null, 1, dc.CurrentPen().Colour});
  dc.Rectangle(x0 + BlockLeft, yCentre - BlockHalfHeight, x0 + BlockRight + 1,
               yCentre + BlockHalfHeight);
}

}  // namespace

TRandomScreen::TRandomScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::NewRandomNumbers, "Generate New Random Numbers", 7, ButtonY, 410, ButtonHeight},
             {Cmd::ExitScreen, "Exit", 417, ButtonY, 215, ButtonHeight}};
}

void TRandomScreen::Paint(DeviceContext& dc) {
  DrawScreenFrame(dc, Palette::Magenta);
  SortPickAscending(Shared().Pick);
  for (int k = 0; k < 5; ++k) {
    const int d = k % 2 == 0 ? 0 : LowerOffset;
    const int left = BoxStep * k;
    const PositionColours colours = Colours[static_cast<std::size_t>(k)];
    // The box keeps the digit pen selected, and its fill covers the previous digits.
    PenGuard digitPen(dc, Pen{PenStyle::Solid, 1, colours.Digit});
    DrawBox(dc, left + BoxLeft, d + BoxTop, left + BoxRight, d + BoxBottom, BoxBorder, colours.Box);
    for (const DigitCell& cell : NumberCells(Shared().Pick[static_cast<std::size_t>(k)])) {
      const int x0 =
          left + (cell.Place == DigitPlace::Tens ? TensX0 : UnitsX0) + CellStep * cell.Column;
      FillCell(dc, x0, RowStep * (cell.Row + RowCentre0) + d);
    }
  }
}

std::string TRandomScreen::ScreenText() const {
  return RandomText(Shared().Pick);
}

bool TRandomScreen::OnCommand(int id) {
  if (id != Cmd::NewRandomNumbers) return false;
  RepaintScreen();
  Shared().Pick = NewRandomPick();
  return true;
}
