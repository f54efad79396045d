/*
 * Paints the gaps page: a grid of the 35 numbers with their current gaps and chances, a sentence
 * on the longest gap, and three lines of explanation. The texts are made in one go by CellsOfGaps
 * and kept in the session, so a repaint with an unchanged history only places finished strings.
 * The grid has to hold 35 cells, as Columns * Rows is also the range of numbers analysed.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "chance/chance_drawing.h"
#include "chance/chance_screen.h"
#include "chance/chance_texts.h"
#include "model/draw_history.h"
#include "model/history_memo.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/session.h"
#include "stats/gap_chance.h"

namespace {

constexpr int TextX = 10;
constexpr int HeadingY = 5;
constexpr int IntroY = 21;
// Five columns of seven numbers: number, gap and P(gap >= g), right-aligned.
constexpr int Columns = 5;
constexpr int Rows = 7;
constexpr int ColumnX = 14;
// The right edges below are measured from a column's x. The last column starts at 14 + 4 * 124 =
// 510, so its chances end at 620.
constexpr int ColumnPitch = 124;
constexpr int NumberRight = 20;
constexpr int GapRight = 58;
constexpr int ChanceRight = 110;
constexpr int HeaderY = 53;
constexpr int FirstRowY = 75;
constexpr int RowPitch = 22;
constexpr int FamilyY = 230;
constexpr int SentenceY[3] = {258, 282, 306};

// The texts of the numbers' cells, [1..35], and the sentence on the longest gap.
struct GapCells {
  // Indexed by the number itself, so entry 0 stays empty.
  std::array<GapCell, 36> Cell;
  std::string Family;
};

// Kept while the history stays the same: the gaps of a long history take longer to
// find than the page takes to paint.
const GapCells& CellsOfGaps(Session& session) {
  const std::span<const DrawRow> draws = session.Draws.All();
  // The lambda runs when the memo has no cells for this history; otherwise the kept ones are
  // returned.
  return session.Memo<HistoryMemo<GapCells>>().Get(draws, [draws] {
    const GapChance g = AnalyzeGaps(draws);
    GapCells cells;
    for (int n = 1; n <= Columns * Rows; ++n) {
      const auto i = static_cast<std::size_t>(n);
      cells.Cell[i] = GapTexts(n, g.Gap[i], g.AtLeast[i]);
    }
    cells.Family = LongestGapLead(g) + " " + LongestGapText(g);
    return cells;
  });
}

}  // namespace

void PaintGapsPage(DeviceContext& dc, Session& session) {
  const GapCells& cells = CellsOfGaps(session);

  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(TextX, HeadingY, "Gaps: Draws since each Number was last drawn");
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TextX, IntroY, "and the chance of a gap at least that long in a fair game");

  for (int col = 0; col < Columns; ++col) {
    const int x = ColumnX + col * ColumnPitch;
    dc.SetTextColor(Palette::Purple);
    DrawRightAligned(dc, x + NumberRight, HeaderY, "No.");
    DrawRightAligned(dc, x + GapRight, HeaderY, "Gap");
    DrawRightAligned(dc, x + ChanceRight, HeaderY, "Chance");
    for (int row = 0; row < Rows; ++row) {
      // Numbers run down the columns, not across: column 2, row 3 holds 2 * 7 + 3 + 1 = 18.
      const int n = col * Rows + row + 1;
      const GapCell& cell = cells.Cell[static_cast<std::size_t>(n)];
      const int y = FirstRowY + row * RowPitch;
      dc.SetTextColor(Palette::DarkRed);
      DrawRightAligned(dc, x + NumberRight, y, cell.Number);
      dc.SetTextColor(Palette::DarkBlue);
      DrawRightAligned(dc, x + GapRight, y, cell.Gap);
      DrawRightAligned(dc, x + ChanceRight, y, cell.AtLeast);
    }
  }

  dc.SetTextColor(Palette::Purple);
  dc.TextOut(TextX, FamilyY, cells.Family);
  dc.SetTextColor(Palette::DarkGreen);
  // A draw takes 5 of 35 numbers, so a given number is missed with chance 30/35 = 6/7. A gap of 10
  // has (6/7)^10, about 0.214.
  dc.TextOut(TextX, SentenceY[0], "Chance = (6/7) to the power of the gap: how often a fair game");
  dc.TextOut(TextX, SentenceY[1], "keeps one number out of that many draws in a row.");
  dc.SetTextColor(Palette::DarkRed);
  // 5 of 35 is 1 in 7; draws in a fair game are independent, so the gap does not enter.
  dc.TextOut(TextX, SentenceY[2],
             "Every number has a 1 in 7 chance in the next draw, whatever its gap.");
}
