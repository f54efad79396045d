// The screens place texts side by side at fixed positions, and some refreshes write
// a text over an older one in place, counting on its blanks to cover what stood
// there. These tables prove that our font fits every such place.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/concat.h"
#include "platform/raster/font.h"

namespace {

// The tables write a blank as '·', so that leading and trailing blanks show.
std::string Text(std::string_view shown) {
  std::string out;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown.compare(i, 2, "·") == 0) {
      out += ' ';
      ++i;
    } else {
      out += shown[i];
    }
  }
  return out;
}

// ---- Places: drawn from its x, a text ends at or before the limit.

struct Place {
  const char* Screen;
  const char* Shown;
  int X;
  int Limit;  // the first pixel of what stands to the right
};

// Rows with x 0 give the width a text may take inside its cell or box.
const Place Places[] = {
    {"regression", "Past·208·Draws", 10, 130},
    {"regression", "Reg.Factor=", 130, 205},
    {"regression", "··-0.13", 205, 280},
    {"regression", "Cor=", 280, 310},
    {"regression", "·-0.0230", 310, 370},
    {"regression", "··--.---", 310, 370},
    {"regression", "{·0.053%}", 370, 470},
    {"regression", "Freq=", 470, 510},
    {"regression", "13.94%", 510, 570},
    {"regression", "{14.29%}", 570, 634},
    {"regression, skipping, trend", "Tested·Number:", 500, 610},
    {"skipping", "·····Past·Year·-·208·Draws·······", 240, 500},
    {"skipping", "···Past·6·Months·-·104·Draws··", 240, 500},
    {"skipping", "820", 200, 240},
    {"skipping", "··Draws·since·October·4,·1991", 240, 500},
    {"patterns", "Indicated·Number:", 480, 604},
    {"conjunction", "Number:", 420, 480},
    {"conjunction", "·1", 480, 510},
    {"conjunction", "Drawn:", 510, 558},
    {"conjunction", "·29", 558, 590},
    {"conjunction", "Times", 590, 634},
    {"frequency", "Past·6·Months·-·104·Draws", 450, 634},
    {"conjunction", "Past·6·Months·-·104·Draws", 150, 420},
    {"date screens", "Veltora·'Pentivo'·Numbers·Drawn·on:", 345, 629},
    {"date screens", "············Thursday·September·25,·1997············", 320, 629},
    {"date screens", "········September··1997········", 82, 298},
    {"date screens", "Select·Start-Date·for·the·Graph·using·Calendar", 324, 629},
    {"date screens", "Select·End-Date·for·the·Chart·using·Calendar", 330, 629},
    {"date screens", "Please·use·Calendar·to·Select·the·Date", 350, 629},
    {"date screens, day cell at 40c - 12", "·26·", 0, 25},
    {"date screens, blank day cell", "·····", 0, 25},
    {"date screens, weekday at 40i + 27", "Wed", 0, 33},
    {"date screens, number box at 55j + 296", "·12·", 0, 28},
    {"entry", "Use··Left·Mouse·Button··to··Select··or", 373, 627},
    {"entry", "Deselect··Numbers.····Unwanted··Old", 373, 627},
    {"entry", "Numbers·Should·be·First·Deselected.", 373, 627},
    {"entry, slot at 52i + 6", "··7·", 0, 30},
    {"entry, grid number at 41c + 85", "35", 0, 19},
    {"chart", "From:", 5, 51},
    {"chart", "To:", 22, 51},
    {"trend", "600··Draws", 10, 94},
    {"trend", "From:", 94, 140},
    {"trend", "To:", 111, 140},
    {"trend", "+·9", 613, 634},
    {"trend", "-·9", 616, 634},
    {"frequency, conjunction: tick label", "·42", 8, 35},
    {"chart: tick label", "·137", 3, 35},
    {"overdue: axis label", "10", 18, 36},
};

TEST(TextFit, EveryTightPlaceHoldsItsText) {
  EXPECT_EQ(std::size(Places), 48u);
  for (const Place& p : Places) {
    const std::string text = Text(p.Shown);
    EXPECT_LE(p.X + ScreenFont::TextWidth(text), p.Limit)
        << p.Screen << ": \"" << text << "\" from x " << p.X;
  }
}

// ---- Wipes: a text drawn in place over an older one covers all of its ink.

// Where a text's ink lies, relative to its x: columns First..Last; none for blanks.
struct InkSpan {
  int First = 0;
  int Last = -1;
  bool None() const { return Last < First; }
};

// Measured by drawing: the ink of one character at the left edge of a buffer.
InkSpan InkOfChar(char c) {
  Framebuffer fb(ScreenFont::CharWidth(c), ScreenFont::LineHeight, Rgb{192, 192, 192});
  ScreenFont::DrawText(fb, fb.Bounds(), 0, 0, std::string(1, c), Rgb{0, 0, 0}, Rgb{192, 192, 192});
  InkSpan s{fb.Width(), -1};
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x)
      if (fb.At(x, y) == Rgb{0, 0, 0}) {
        s.First = std::min(s.First, x);
        s.Last = std::max(s.Last, x);
      }
  return s;
}

// Characters draw in their own cells, so a text's ink is the union of theirs.
InkSpan InkOf(std::string_view text) {
  static const auto glyphs = [] {
    std::array<InkSpan, 128> a{};
    for (int c = 32; c < 127; ++c) a[c] = InkOfChar(static_cast<char>(c));
    return a;
  }();
  InkSpan s{1 << 30, -1};
  int x = 0;
  for (char c : text) {
    const InkSpan g = glyphs[static_cast<unsigned char>(c) & 127];
    if (!g.None()) {
      s.First = std::min(s.First, x + g.First);
      s.Last = std::max(s.Last, x + g.Last);
    }
    x += ScreenFont::CharWidth(c);
  }
  return s;
}

struct Placed {
  std::string Text;
  int X = 0;
};

// Does `newer`, drawn over `older`, leave none of its ink? Its cells cover
// X .. X + width - 1 of a full 16-pixel line.
bool Wipes(const Placed& newer, const Placed& older) {
  const InkSpan ink = InkOf(older.Text);
  if (ink.None()) return true;
  return newer.X <= older.X + ink.First &&
         older.X + ink.Last < newer.X + ScreenFont::TextWidth(newer.Text);
}

// Every text of the group over every other, all at the same x.
void ExpectEachWipesEveryOther(const char* what, const std::vector<std::string>& texts) {
  // At one x the left ends match, so the narrowest text must pass the rightmost ink.
  const auto narrowest = std::min_element(texts.begin(), texts.end(), [](auto& a, auto& b) {
    return ScreenFont::TextWidth(a) < ScreenFont::TextWidth(b);
  });
  const auto inkiest = std::max_element(
      texts.begin(), texts.end(), [](auto& a, auto& b) { return InkOf(a).Last < InkOf(b).Last; });
  EXPECT_TRUE(Wipes(Placed{*narrowest, 0}, Placed{*inkiest, 0}))
      << what << ": \"" << *narrowest << "\" (" << ScreenFont::TextWidth(*narrowest)
      << " px) over \"" << *inkiest << "\" (ink to " << InkOf(*inkiest).Last << ")";
}

std::string Padded(long value, std::size_t width) {
  std::string s = std::to_string(value);
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

std::string Centred(std::string text, std::size_t length) {
  while (text.size() < length) text = " " + text + " ";
  return text;
}

const std::array<const char*, 7> Weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<const char*, 12> Months = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

TEST(TextFit, SkippingHeadingsCountAndNumberWipeEachOther) {
  std::vector<std::string> headings;
  for (const char* shown : {"·····Past·Year·-·208·Draws·······", "···Past·6·Months·-·104·Draws··",
                            "····Past·3·Months·-·52·Draws···", "····Past·6·Weeks·-·24·Draws···",
                            "····Past·3·Weeks·-·12·Draws···", "··Draws·since·October·4,·1991"})
    headings.push_back(Text(shown));
  ExpectEachWipesEveryOther("skipping heading at (240, 7)", headings);

  // Ten blanks at (200, 7) over the draw count, up to five digits.
  for (const char* count : {"1", "820", "9999", "19055", "88888"})
    EXPECT_TRUE(Wipes(Placed{std::string(10, ' '), 200}, Placed{count, 200})) << count;

  // The tested number, two characters and two blanks, at (610, 7).
  std::vector<std::string> numbers;
  for (int n = 1; n <= 35; ++n) numbers.push_back(Padded(n, 2) + "  ");
  ExpectEachWipesEveryOther("skipping tested number", numbers);
}

TEST(TextFit, PatternsIndicatedNumberWipesEveryOther) {
  std::vector<std::string> numbers;
  for (int n = 1; n <= 35; ++n)
    numbers.push_back(Concat({n < 10 ? " " : "", std::to_string(n), " "}));
  ExpectEachWipesEveryOther("indicated number at (604, 15)", numbers);
}

TEST(TextFit, DateScreenTextsWipeEachOther) {
  // Every weekday, month, day and year the layout could meet, not only real dates.
  std::vector<std::string> dateLines, monthTitles;
  for (int year : {1991, 1997, 2000, 2011, 2048, 2099, 2100, 2222})
    for (const char* month : Months) {
      monthTitles.push_back(Centred(std::string(month) + "  " + std::to_string(year), 30));
      for (const char* weekday : Weekdays)
        for (int day = 1; day <= 31; ++day)
          dateLines.push_back(Centred(std::string(weekday) + " " + month + " " + Padded(day, 2) +
                                          ", " + std::to_string(year),
                                      50));
    }
  ExpectEachWipesEveryOther("date line at (320, 96)", dateLines);
  ExpectEachWipesEveryOther("month title at (82, 24)", monthTitles);

  std::vector<std::string> dayCells{"     "};
  for (int day = 1; day <= 31; ++day) dayCells.push_back(Concat({" ", Padded(day, 2), " "}));
  ExpectEachWipesEveryOther("day cell", dayCells);

  std::vector<std::string> numberBoxes;
  for (int n = 0; n <= 35; ++n) numberBoxes.push_back(Concat({" ", Padded(n, 2), " "}));
  ExpectEachWipesEveryOther("number box", numberBoxes);
}

TEST(TextFit, EntrySlotsAndValidityLinesWipeEachOther) {
  std::vector<std::string> slots;
  for (int n = 0; n <= 35; ++n) slots.push_back(Concat({" ", Padded(n, 2), " "}));
  ExpectEachWipesEveryOther("entry slot", slots);

  const Placed valid{Text("····Data·is·VALID·and·CAN·be·Saved···"), 54};
  const Placed invalid{Text("Data·is·INVALID·and·CAN'T·be·Saved"), 57};
  EXPECT_TRUE(Wipes(valid, invalid));
  EXPECT_TRUE(Wipes(invalid, valid));
}

// The measure above composes per-character ink; drawing whole texts agrees with it.
TEST(TextFit, ComposedInkMatchesDrawnInk) {
  for (const char* text : {"Data is INVALID and CAN'T be Saved", " 26 ", "  Draws since", "j{|}"}) {
    const int w = ScreenFont::TextWidth(text);
    Framebuffer fb(w, ScreenFont::LineHeight, Rgb{192, 192, 192});
    ScreenFont::DrawText(fb, fb.Bounds(), 0, 0, text, Rgb{0, 0, 0}, Rgb{192, 192, 192});
    int first = w, last = -1;
    for (int y = 0; y < fb.Height(); ++y)
      for (int x = 0; x < w; ++x)
        if (fb.At(x, y) == Rgb{0, 0, 0}) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    EXPECT_EQ(InkOf(text).First, first) << text;
    EXPECT_EQ(InkOf(text).Last, last) << text;
  }
}

}  // namespace
