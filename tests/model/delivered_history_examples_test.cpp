// The figures the screens are known to show for the delivered history, checked
// against the compiled-in data with plain computations written here, apart from
// the program's analysis code. When one of them fails, the history was
// regenerated or edited wrongly (tools/make_history.py checks the same figures
// before it writes the file).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/delivered_history.h"

namespace {

using Counts = std::array<int, 36>;  // by number; [0] unused
using Numbers = std::vector<int>;

const std::vector<DrawRow>& History() {
  return DeliveredHistory();
}
int LastIndex() {
  return static_cast<int>(History().size()) - 1;
}
const DrawRow& Draw(int index) {
  return History()[static_cast<std::size_t>(index)];
}
// Row 1..208 of the latest draws, row 208 being the newest.
const DrawRow& RecentRow(int row) {
  return Draw(LastIndex() - 208 + row);
}
bool Holds(const DrawRow& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

Counts CountDraws(int first, int last) {
  Counts counts{};
  for (int i = first; i <= last; ++i)
    for (int n : Draw(i)) ++counts[static_cast<std::size_t>(n)];
  return counts;
}

Numbers NumbersAt(const Counts& counts, int value, int except = 0) {
  Numbers out;
  for (int n = 1; n <= 35; ++n)
    if (n != except && counts[static_cast<std::size_t>(n)] == value) out.push_back(n);
  return out;
}

std::pair<int, int> Extremes(const Counts& counts, int except = 0) {
  int low = 1 << 30, high = -1;
  for (int n = 1; n <= 35; ++n) {
    if (n == except) continue;
    low = std::min(low, counts[static_cast<std::size_t>(n)]);
    high = std::max(high, counts[static_cast<std::size_t>(n)]);
  }
  return {low, high};
}

// Fixed-point text; a value that rounds to zero carries no minus sign.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}
std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

TEST(DeliveredExamples, ShapeAndPinnedDraws) {
  ASSERT_EQ(History().size(), 820u);
  std::set<std::set<int>> distinct;
  std::vector<int> unsorted;
  for (int i = 0; i <= LastIndex(); ++i) {
    const DrawRow& draw = Draw(i);
    EXPECT_TRUE(IsValidDraw(draw)) << "draw " << i;
    distinct.insert(std::set<int>(draw.begin(), draw.end()));
    if (!std::is_sorted(draw.begin(), draw.end())) unsorted.push_back(i);
  }
  EXPECT_EQ(distinct.size(), History().size()) << "some draw repeats an earlier one";
  EXPECT_EQ(Draw(0), (DrawRow{7, 11, 17, 22, 34}));
  EXPECT_EQ(Draw(819), (DrawRow{2, 12, 16, 27, 28}));
  ASSERT_EQ(unsorted.size(), 2u);
  EXPECT_EQ(
      std::count_if(unsorted.begin(), unsorted.end(), [](int i) { return i >= 612 && i <= 818; }),
      1)
      << "one stored order must show among the latest 208 draws";
}

// Counts over a range of draws: the latest 208 and 12 (frequency analyzer) and
// the prefixes of the frequency chart. An empty list means the figure names no
// number for that extreme.
struct CountCase {
  const char* what;
  int first, last;
  int low;
  Numbers lowNumbers;
  int high;
  Numbers highNumbers;
};

TEST(DeliveredExamples, CountExtremes) {
  const CountCase cases[] = {
      {"latest 208", 612, 819, 15, {18}, 41, {8}},
      {"latest 12", 808, 819, 0, {9, 10, 15, 29, 33}, 4, {}},
      {"up to draw 6", 0, 6, 0, {}, 3, {6, 11, 17, 35}},
      {"up to draw 345", 0, 345, 35, {21}, 66, {17}},
      {"up to draw 819", 0, 819, 97, {22}, 137, {11}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Counts counts = CountDraws(c.first, c.last);
    const auto [low, high] = Extremes(counts);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    if (!c.lowNumbers.empty()) {
      EXPECT_EQ(NumbersAt(counts, low), c.lowNumbers);
    }
    if (!c.highNumbers.empty()) {
      EXPECT_EQ(NumbersAt(counts, high), c.highNumbers);
    }
  }
}

struct RegressionRow {
  std::string factor, correlation, percent, frequency;
  int hits;
  std::pair<int, int> from, to;
};

// One span's row of the regression chart, in floating point in the order of the
// screen's own formulas, so that rounding of the texts is the same.
RegressionRow Regression(int number, int draws, int spanCode) {
  const int first = 209 - draws;
  std::vector<int> ys;
  for (int row = first; row <= 208; ++row) ys.push_back(Holds(RecentRow(row), number) ? 1 : 0);
  const double n = draws;
  double sumX = 0, hits = 0;
  for (int p = 1; p <= draws; ++p) {
    sumX += p;
    hits += ys[static_cast<std::size_t>(p - 1)];
  }
  const double mx = sumX / n, my = hits / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (int p = 1; p <= draws; ++p) {
    const double dy = ys[static_cast<std::size_t>(p - 1)] - my;
    sxy += (p - mx) * dy;
    sxx += (p - mx) * (p - mx);
    syy += dy * dy;
  }
  const double b = sxy / sxx, a = my - b * mx;
  const double sx = std::sqrt(sxx / n), sy = std::sqrt(syy / n);
  const double end = b * n + a;
  RegressionRow out;
  if (sx != 0 && sy != 0) {
    const double r = (sxy / n / sx) / sy;
    out.correlation = PadLeft(Fixed(r, 4), 8).substr(0, 8);
    out.percent = "{" + PadLeft(Fixed(r * r * 100, 3), 6) + "%}";
  } else {
    out.correlation = PadLeft("--.---", 8);
    out.percent = "{--.---%}";
  }
  out.factor = PadLeft(Fixed((end - a) / n * 1000, 2), 7).substr(0, 7);
  out.frequency = (PadLeft(Fixed(my * 100, 2), 5) + "%").substr(0, 6);
  out.hits = static_cast<int>(hits);
  const int yA = static_cast<int>(std::trunc(a * 270));
  const int yE = static_cast<int>(std::trunc(end * 270));
  const int base = 365 - 34 * (spanCode + 1);
  out.from = {3 * first + 6, base + yE - yA};
  out.to = {629, base};
  return out;
}

TEST(DeliveredExamples, RegressionRows) {
  struct Case {
    int number, draws, spanCode;
    RegressionRow want;
  };
  const Case cases[] = {
      {1, 208, 1, {"  -0.13", " -0.0230", "{ 0.053%}", "13.94%", 29, {9, 289}, {629, 297}}},
      {9, 12, 5, {"   0.00", "  --.---", "{--.---%}", " 0.00%", 0, {597, 161}, {629, 161}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << c.number << ", " << c.draws << " draws");
    const RegressionRow got = Regression(c.number, c.draws, c.spanCode);
    EXPECT_EQ(got.factor, c.want.factor);
    EXPECT_EQ(got.correlation, c.want.correlation);
    EXPECT_EQ(got.percent, c.want.percent);
    EXPECT_EQ(got.frequency, c.want.frequency);
    EXPECT_EQ(got.hits, c.want.hits);
    EXPECT_EQ(got.from, c.want.from);
    EXPECT_EQ(got.to, c.want.to);
  }
}

TEST(DeliveredExamples, RegressionOfOneInExactIntegers) {
  // 2 Sxy = 2 (sum of hit rows) - hits (n + 1); the texts above need exactly -199.
  int rowSum = 0, hits = 0;
  for (int row = 1; row <= 208; ++row)
    if (Holds(RecentRow(row), 1)) {
      rowSum += row;
      ++hits;
    }
  EXPECT_EQ(hits, 29);
  EXPECT_EQ(2 * rowSum - hits * 209, -199);
}

// Conjunction counts: how often each other number was drawn in the draws of the
// span that hold `number`; `drawn` is the number of those draws.
struct Conjunction {
  int drawn = 0;
  Counts counts{};
};
Conjunction Conjoin(int number, int draws) {
  Conjunction out;
  for (int row = 209 - draws; row <= 208; ++row) {
    if (!Holds(RecentRow(row), number)) continue;
    ++out.drawn;
    for (int n : RecentRow(row)) ++out.counts[static_cast<std::size_t>(n)];
  }
  out.counts[static_cast<std::size_t>(number)] = 0;
  return out;
}

TEST(DeliveredExamples, ConjunctionCounts) {
  struct Case {
    int number, draws, drawn;
    int high;
    Numbers highNumbers;
    int low;
    Numbers lowNumbers;  // empty: not stated
  };
  const Case cases[] = {
      {1, 208, 29, 7, {6, 31}, 0, {29, 33}},
      {7, 12, 2, 1, {17, 19, 21, 23, 24, 26, 30, 34}, 0, {}},
      {4, 12, 1, -1, {}, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number " << c.number << ", " << c.draws << " draws");
    const Conjunction got = Conjoin(c.number, c.draws);
    EXPECT_EQ(got.drawn, c.drawn);
    if (c.high < 0) continue;
    const auto [low, high] = Extremes(got.counts, c.number);
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(NumbersAt(got.counts, high, c.number), c.highNumbers);
    EXPECT_EQ(low, c.low);
    if (!c.lowNumbers.empty()) {
      EXPECT_EQ(NumbersAt(got.counts, low, c.number), c.lowNumbers);
    }
  }
}

TEST(DeliveredExamples, NoConjunctionWithAllOtherCountsEqual) {
  for (int number = 1; number <= 35; ++number)
    for (int draws : {208, 104, 52, 24, 12}) {
      const auto [low, high] = Extremes(Conjoin(number, draws).counts, number);
      EXPECT_FALSE(low == high && low > 0) << "number " << number << ", " << draws << " draws";
    }
}

// OVERDUE ratings. Period k of the latest 208 draws, with weight k and divisor
// D(k), adds k / D(k) per drawing: 3, 12, 36, 104 and 260 in 312ths. The value
// 15/7 - w/312 is exact in 2184ths (7 x 312).
struct Period {
  int firstRow, lastRow, weight, divisor;
};
constexpr Period Periods[] = {
    {1, 104, 1, 104}, {105, 156, 2, 52}, {157, 184, 3, 26}, {185, 196, 4, 12}, {197, 208, 5, 6}};

std::array<int, 36> OverdueIn2184ths() {
  std::array<int, 36> value{};
  for (int n = 1; n <= 35; ++n) {
    int w = 0;
    for (const Period& p : Periods)
      for (int row = p.firstRow; row <= p.lastRow; ++row)
        if (Holds(RecentRow(row), n)) w += 312 * p.weight / p.divisor;
    value[static_cast<std::size_t>(n)] = 15 * 312 - 7 * w;
  }
  return value;
}

std::array<double, 36> OverdueInFloatingPoint() {
  std::array<double, 36> value{};
  for (const Period& p : Periods) {
    Counts c{};
    for (int row = p.firstRow; row <= p.lastRow; ++row)
      for (int n : RecentRow(row)) ++c[static_cast<std::size_t>(n)];
    for (std::size_t n = 1; n <= 35; ++n)
      value[n] = value[n] - p.weight * (c[n] / static_cast<double>(p.divisor) - 1.0 / 7.0);
  }
  return value;
}

TEST(DeliveredExamples, OverdueRatings) {
  const std::array<int, 36> exact = OverdueIn2184ths();
  const auto lowest = std::min_element(exact.begin() + 1, exact.end());
  const auto highest = std::max_element(exact.begin() + 1, exact.end());
  EXPECT_EQ(lowest - exact.begin(), 11);
  EXPECT_EQ(highest - exact.begin(), 33);
  EXPECT_EQ(std::count(exact.begin() + 1, exact.end(), *lowest), 1);
  EXPECT_EQ(std::count(exact.begin() + 1, exact.end(), *highest), 1);
  EXPECT_EQ(Fixed(*lowest / 2184.0, 4), "-3.4084");
  EXPECT_EQ(Fixed(*highest / 2184.0, 4), "1.2230");

  const int spread = *highest - *lowest;
  const int scale = 331 * 2184 / spread;
  EXPECT_EQ(scale, 71);
  std::array<int, 36> height{};
  for (std::size_t n = 1; n <= 35; ++n) height[n] = 4 * ((exact[n] - *lowest) * scale / (4 * 2184));
  EXPECT_EQ(height[11], 0);
  EXPECT_EQ(height[33], 328);
  EXPECT_EQ(height[9], 320);
  for (std::size_t n = 1; n <= 35; ++n)
    if (n != 9 && n != 33) {
      EXPECT_LT(exact[n], exact[9]) << "number " << n << " is above 9";
      EXPECT_LT(height[n], 320) << "number " << n;
    }

  // The screen works in floating point in the order of its formulas; for this
  // history no value may sit so near a pixel edge that it lands elsewhere.
  const std::array<double, 36> value = OverdueInFloatingPoint();
  const double low = std::min(0.0, *std::min_element(value.begin() + 1, value.end()));
  const double high = *std::max_element(value.begin() + 1, value.end()) - low;
  const int floatScale = static_cast<int>(std::trunc(331.0 / high));
  EXPECT_EQ(floatScale, scale);
  for (std::size_t n = 1; n <= 35; ++n)
    EXPECT_EQ(4 * static_cast<int>(std::trunc((value[n] - low) * (floatScale * 0.25))), height[n])
        << "number " << n;
}

// Gap lengths between drawings of `number`, counted when the drawing that ends
// the gap lies in the last `span` draws, plus the gap still open after the last
// draw; gaps of 99 and more share one counter.
std::map<int, int> Gaps(int number, int span) {
  std::map<int, int> table;
  const int last = LastIndex();
  int p = 0;
  for (int i = 0; i <= last; ++i)
    if (Holds(Draw(i), number)) {
      if (i > last - span) ++table[std::min(i - p, 99)];
      p = i + 1;
    }
  if (p <= last) ++table[std::min(last + 1 - p, 99)];
  return table;
}

TEST(DeliveredExamples, SkippingGaps) {
  struct Case {
    int number, span;
    std::map<int, int> want;
  };
  const Case cases[] = {
      {1,
       208,
       {{0, 4},
        {1, 3},
        {2, 1},
        {3, 4},
        {4, 4},
        {5, 1},
        {6, 2},
        {7, 2},
        {8, 1},
        {9, 3},
        {10, 1},
        {13, 1},
        {15, 2},
        {27, 1}}},
      {1, 12, {{3, 1}, {5, 1}, {15, 1}}},
      {33, 12, {{17, 1}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Gaps(c.number, c.span), c.want) << "number " << c.number << ", " << c.span;
}

// The trend line's first points: it starts at 220.0, falls 6.6 pixels (up the
// screen) at a draw holding the number and rises 1.1 at any other.
std::vector<std::pair<int, int>> TrendPoints(int number, int firstDraw, int count) {
  std::vector<std::pair<int, int>> points;
  double accumulator = 220.0;
  for (int i = firstDraw; i <= LastIndex() && static_cast<int>(points.size()) < count; ++i) {
    accumulator += Holds(Draw(i), number) ? -6.6 : 1.1;
    points.emplace_back(8 + i - firstDraw, static_cast<int>(std::trunc(accumulator)));
  }
  return points;
}

TEST(DeliveredExamples, TrendLineStarts) {
  struct Case {
    int number, firstDraw;
    std::vector<std::pair<int, int>> want;
  };
  const Case cases[] = {
      {1, 0, {{8, 221}, {9, 214}, {10, 215}}},
      {2, 818, {{8, 221}, {9, 214}}},
      {1, 819, {{8, 221}}},
      {2, 819, {{8, 213}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrendPoints(c.number, c.firstDraw, static_cast<int>(c.want.size())), c.want)
        << "number " << c.number << " from draw " << c.firstDraw;
}

}  // namespace
