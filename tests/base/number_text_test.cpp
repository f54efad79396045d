#include "base/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
  const char* Call;
  std::string Text;
  const char* Expected;
};
#define CASE(call, expected) \
  Case {                     \
#call, call, expected    \
  }

TEST(NumberText, WritesEveryFigureAsTheProgramShowsIt) {
  const Case cases[] = {
      // Whole numbers in a width: blanks or zeros in front, never cut.
      CASE(FormatNumber(7, 2), " 7"),
      CASE(FormatNumber(35, 2), "35"),
      CASE(FormatNumber(-7, 3), " -7"),
      CASE(FormatNumber(0, 1), "0"),
      CASE(FormatNumber(1234567, 2), "1234567"),
      CASE(FormatZeroPadded(7, 2), "07"),
      CASE(FormatZeroPadded(999, 4), "0999"),
      CASE(FormatZeroPadded(2027, 4), "2027"),
      CASE(FormatZeroPadded(0, 2), "00"),
      CASE(FormatZeroPadded(-7, 3), "-07"),
      CASE(FormatZeroPadded(123, 2), "123"),
      CASE(PadLeft("-0.13", 7), "  -0.13"),
      CASE(PadLeft("100.00", 5), "100.00"),
      CASE(PadLeft("", 2), "  "),

      // Fixed decimals: the double's exact value rounded, a tie to even, no "-0".
      CASE(FormatFixed(0.125, 2), "0.12"),
      CASE(FormatFixed(0.375, 2), "0.38"),
      CASE(FormatFixed(2.5, 0), "2"),
      CASE(FormatFixed(3.5, 0), "4"),
      CASE(FormatFixed(-2.5, 0), "-2"),
      CASE(FormatFixed(2.675, 2), "2.67"),  // 2.67499999... as a double
      CASE(FormatFixed(12.815, 1), "12.8"),
      CASE(FormatFixed(-0.5, 0), "0"),
      CASE(FormatFixed(-0.13, 2), "-0.13"),
      CASE(FormatFixed(-0.02304, 4), "-0.0230"),
      CASE(FormatFixed(0.0529, 3), "0.053"),
      CASE(FormatFixed(100.0, 2), "100.00"),
      CASE(FormatFixed(-0.00004, 4), "0.0000"),
      CASE(FormatFixed(-0.004, 2), "0.00"),
      CASE(FormatFixed(-1e-17, 4), "0.0000"),
      CASE(FormatFixed(-0.0051, 2), "-0.01"),
      CASE(FormatFixed(0.0, 3), "0.000"),
      CASE(FormatFixed(-0.0, 1), "0.0"),
      CASE(FormatFixed(13.942307692, 2), "13.94"),
      CASE(FormatFixed(1e15, 0), "1000000000000000"),
      CASE(FormatFixed(-1e15, 2), "-1000000000000000.00"),
      CASE(FormatFixed(123456.785, 2), "123456.79"),  // 123456.78500000000349
      CASE(FormatTenths(123), "12.3"),
      CASE(FormatTenths(5), "0.5"),
      CASE(FormatTenths(0), "0.0"),
      CASE(FormatTenths(-5), "-0.5"),
      CASE(FormatTenths(-123), "-12.3"),
      CASE(FormatTenths(100), "10.0"),

      // Grouped thousands, the sign outside the groups.
      CASE(FormatGrouped(0), "0"),
      CASE(FormatGrouped(999), "999"),
      CASE(FormatGrouped(1000), "1,000"),
      CASE(FormatGrouped(324632), "324,632"),
      CASE(FormatGrouped(1234567), "1,234,567"),
      CASE(FormatGrouped(-999), "-999"),
      CASE(FormatGrouped(-1234), "-1,234"),
      CASE(FormatGrouped(-100000), "-100,000"),
      CASE(FormatGrouped(LLONG_MAX), "9,223,372,036,854,775,807"),
      CASE(FormatGrouped(LLONG_MIN), "-9,223,372,036,854,775,808"),

      // Significant digits, as the data tool and the CSV files write them.
      CASE(FormatSignificant(0.25, 6), "0.25"),
      CASE(FormatSignificant(1e-7, 6), "1e-07"),
      CASE(FormatSignificant(0.123456789, 10), "0.123456789"),
      CASE(FormatSignificant(1234567, 6), "1.23457e+06"),
      CASE(FormatSignificant(0, 6), "0"),
      CASE(FormatSignificant(-0.5, 6), "-0.5"),
      CASE(FormatSignificantKeepingZeros(0.25, 10), "0.2500000000"),
      CASE(FormatSignificantKeepingZeros(12, 10), "12.00000000"),
      CASE(FormatSignificantKeepingZeros(0, 10), "0.000000000"),
      CASE(FormatSignificantKeepingZeros(-1.5, 3), "-1.50"),
      CASE(FormatSignificantKeepingZeros(9.99999951, 7), "10.00000"),
      // Rounded up into the exponent form the zeros stay, as "#" says (the C library
      // here writes "1.e+06"; no figure of ours comes near 1e10 at 10 digits).
      CASE(FormatSignificantKeepingZeros(999999.5, 6), "1.00000e+06"),

      // Percentages of a share.
      CASE(FormatPercent(0.2091, 1), "20.9"),
      CASE(FormatPercent(0, 1), "0.0"),
      CASE(FormatPercent(1, 1), "100.0"),
      CASE(FormatPercent(-0.00001, 1), "0.0"),
      CASE(FormatWholePercent(0.37), "37%"),
      CASE(FormatWholePercent(0), "0%"),
      CASE(FormatWholePercent(0.0049), "< 1%"),
      CASE(FormatWholePercent(0.006), "1%"),
      CASE(FormatWholePercent(0.994), "99%"),
      CASE(FormatWholePercent(0.996), "> 99%"),
      CASE(FormatWholePercent(1), "100%"),
      CASE(FormatFinePercent(0.209), "20.9"),
      CASE(FormatFinePercent(0.000018), "0.0018"),
      CASE(FormatFinePercent(0.00000036), "0.000036"),
      CASE(FormatFinePercent(0.999964), "99.9964"),
      CASE(FormatFinePercent(0), "0"),
      CASE(FormatFinePercent(-0.5), "0"),
      CASE(FormatFinePercent(1), "100"),

      // "1 in N": a decimal below 100, grouped whole numbers above.
      CASE(FormatOneIn(1 / 4.8), "4.8"),
      CASE(FormatOneIn(0.5), "2.0"),
      CASE(FormatOneIn(1 / 108.2), "108"),
      CASE(FormatOneIn(1 / 324632.0), "324,632"),
      CASE(FormatOneIn(0), "none"),
  };
  for (const Case& c : cases) EXPECT_EQ(c.Text, c.Expected) << c.Call;
}

TEST(NumberText, FixedDecimalsAreTheDigitsOfPrintf) {
  // Random figures of every size the screens print, exact ties of binary fractions
  // (which round to even), and values just either side of a rounding step.
  std::mt19937 engine(4);
  std::vector<double> values = {0.125, 0.375, 2.5, 0.0625, 1.0625, 1e15, -1e15, 123456.785, 1e300};
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 2000; ++i) values.push_back(unit(engine) * std::pow(10.0, i % 7 - 2));
  for (double v : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      char expected[512];
      std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
      std::string text = expected;
      if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
      EXPECT_EQ(FormatFixed(v, decimals), text) << v << " to " << decimals;
    }
  }
}

TEST(NumberText, SignificantDigitsAreTheDigitsOfPrintf) {
  // Every exponent from far below the fixed form's reach to far above it, ties, and the
  // values whose rounding carries into a new digit (9.99999951 to 7 digits is 10.00000).
  std::mt19937 engine(7);
  std::vector<double> values = {0,          -0.0, 0.5,   1e-5, 1.5e-5, 0.0001,
                                9.99999951, 1e15, -1e15, 2.5,  1e300,  -3e-300};
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 2000; ++i) values.push_back(unit(engine) * std::pow(10.0, i % 25 - 12));
  for (double v : values) {
    for (int digits = 1; digits <= 12; ++digits) {
      char plain[512];
      char kept[512];
      std::snprintf(plain, sizeof plain, "%.*g", digits, v);
      std::snprintf(kept, sizeof kept, "%#.*g", digits, v);
      EXPECT_EQ(FormatSignificant(v, digits), plain) << v << " to " << digits;
      EXPECT_EQ(FormatSignificantKeepingZeros(v, digits), kept) << v << " to " << digits;
    }
  }
}

}  // namespace
