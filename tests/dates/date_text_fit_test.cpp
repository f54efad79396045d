/*
 * Measures texts with the screen font alone, without opening a window. Each fixed text must end
 * before the x where its neighbour begins, and a text that replaces another at the same place must
 * be wide enough to cover it. The second rule compares the full width, padding blanks included,
 * with the reach of the visible ink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/trend_graph.h"
#include "base/concat.h"
#include "base/number_text.h"
#include "dates/date_panel.h"
#include "entry/entry_selection.h"
#include "model/calendar.h"
#include "platform/raster/font.h"

// The texts of the date screens, the chart, the trend graph and the entry screen stay
// inside their bands in the embedded font, and texts redrawn in place cover the ink of
// the ones they replace.
namespace {

int Width(std::string_view text) {
  return ScreenFont::TextWidth(text);
}
// Where the ink of `text` ends: its trailing blanks leave nothing behind.
int InkEnd(std::string_view text) {
  // Measures up to the last character that is not a blank. A text of blanks only has no ink and
  // gives 0, which also avoids computing npos + 1.
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : Width(text.substr(0, last + 1));
}
int InkStart(std::string_view text) {
  // The width of the leading blanks is the distance from the text's x to its first visible
  // character.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? 0 : Width(text.substr(0, first));
}

TEST(DateTextFitTest, FixedTextsEndBeforeWhatStandsNext) {
  struct Place {
    std::string Text;
    int X, Limit;
  };
  // Limit is the x that the text's right end may reach but not pass. \"From:\" at 94, for example,
  // has to end by 140, where the trend graph's date starts.
  for (const Place& p : {
           Place{"Veltora 'Pentivo' Numbers Drawn on:", 345, 629},
           Place{"Select Start-Date for the Graph using Calendar", 324, 629},
           Place{"Select End-Date for the Chart using Calendar", 330, 629},
           Place{"Please use Calendar to Select the Date", 350, 629},
           Place{"Use  Left Mouse Button  to  Select  or", 373, 627},
           Place{"Deselect  Numbers.    Unwanted  Old", 373, 627},
           Place{"Numbers Should be First Deselected.", 373, 627},
           Place{"From:", 5, 51},
           Place{"To:", 22, 51},
           Place{FormatNumber(137, 4), 3, 35},
           Place{TrendSpanText(600), 10, 94},
           Place{TrendSpanText(599), 10, 94},
           Place{"From:", 94, 140},
           Place{"To:", 111, 140},
           Place{Concat({"+", FormatNumber(9, 2)}), 613, 634},
           Place{Concat({"-", FormatNumber(9, 2)}), 616, 634},
           Place{"Tested Number:", 500, 610},
           Place{" 26 ", 0, 25},
           Place{DayCellText(0), 0, 25},
           Place{"Wed", 0, 33},
           Place{NumberBoxText(35), 0, 28},
           Place{SlotText(35), 0, 30},
           Place{"35", 0, 19},
       })
    EXPECT_LE(p.X + Width(p.Text), p.Limit) << "\"" << p.Text << "\" at " << p.X;
}

TEST(DateTextFitTest, EveryDateLineAndMonthTitleFitsAndCoversAnyOther) {
  // The minima start far above any real width, so the first line measured replaces them.
  int widestLine = 0, narrowestLine = 1 << 20, lineInk = 0;
  int widestTitle = 0, narrowestTitle = 1 << 20, titleInk = 0;
  for (int a = 0; a <= 19055; ++a) {
    const std::string line = DatePanelLineOf(a);
    widestLine = std::max(widestLine, Width(line));
    narrowestLine = std::min(narrowestLine, Width(line));
    lineInk = std::max(lineInk, InkEnd(line));
    const std::string title = MonthTitleLineOf(a);
    widestTitle = std::max(widestTitle, Width(title));
    narrowestTitle = std::min(narrowestTitle, Width(title));
    titleInk = std::max(titleInk, InkEnd(title));
  }
  EXPECT_LE(320 + widestLine, 629);
  EXPECT_LE(82 + widestTitle, 298);
  // All lines start at the same x, so if even the narrowest is as wide as the furthest ink, any
  // line hides any other. Comparing these two extremes replaces a check of every pair.
  EXPECT_GE(narrowestLine, lineInk) << "a short date line leaves part of a long one";
  EXPECT_GE(narrowestTitle, titleInk) << "a short month title leaves part of a long one";
}

TEST(DateTextFitTest, ValidityLinesCoverEachOther) {
  // The two texts start 3 pixels apart, so each direction needs both a left and a right check.
  const int validFrom = 54, invalidFrom = 57;
  // VALID over INVALID, and INVALID over VALID.
  EXPECT_LE(validFrom, invalidFrom + InkStart(InvalidText));
  EXPECT_GE(validFrom + Width(ValidText), invalidFrom + InkEnd(InvalidText));
  // INVALID starts further right, so it covers VALID only if that text has leading blanks at least
  // 3 pixels wide.
  EXPECT_LE(invalidFrom, validFrom + InkStart(ValidText));
  EXPECT_GE(invalidFrom + Width(InvalidText), validFrom + InkEnd(ValidText));
}

}  // namespace
