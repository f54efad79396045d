#pragma once

#include <string>

// Numbers as the program writes them: on the screens, in the screen reader's texts, the
// report and its CSV files, and the data tool's answers. Every figure goes through one
// of these, so a rounding or a sign is decided in one place.

// A whole number right-aligned in at least `width` places, padded with blanks on the
// left; a wider value takes more places and is never cut (width 2: " 7", "35").
std::string FormatNumber(long value, int width);

// A whole number in at least `width` places, padded with zeros after its sign, as a
// date writes its parts (width 2: "07", "-7" as "-7"; width 4: "0999").
std::string FormatZeroPadded(long value, int width);

// Blanks added at the left up to `width` characters; longer texts stay as they are.
std::string PadLeft(std::string text, int width);

// `value` rounded to `decimals` places in fixed-point form, a leading minus only when
// the rounded value is not zero ("-0.004" to 2 places is "0.00"). The digits are the
// exact decimal value of the double, rounded to nearest, a tie to even, as printf's
// "%.*f" gives them: 0.125 is "0.12", 0.375 is "0.38", 2.675 (below 2.675) is "2.67".
std::string FormatFixed(double value, int decimals);

// Tenths counted as a whole number, with one decimal: 123 is "12.3", -5 is "-0.5".
std::string FormatTenths(long long tenths);

// Digits grouped by thousands with commas: "1,234,567", "-1,234", "999".
std::string FormatGrouped(long long value);

// `digits` significant digits, in fixed or exponent form, whichever is shorter, with
// no trailing zeros (printf's "%.*g"): 0.25 to 6 digits is "0.25", 1e-7 "1e-07".
std::string FormatSignificant(double value, int digits);

// As FormatSignificant, keeping the trailing zeros and the point (printf's "%#.*g"),
// so every value of a CSV column shows the same precision: 0.25 to 10 digits is
// "0.2500000000".
std::string FormatSignificantKeepingZeros(double value, int digits);

// A share 0..1 as a percentage to `decimals` places, without the sign: 0.2091 to 1
// place is "20.9".
std::string FormatPercent(double share, int decimals);

// A share as a whole percentage with its sign, never rounded to a false 0 or 100:
// "< 1%" below one half percent, "> 99%" from 99.5 % up to 100 %, else "37%".
std::string FormatWholePercent(double share);

// A share as a percentage without the sign, to one place, but with two significant
// digits of the distance from 0 % or from 100 % near either end, so an almost sure
// chance does not read as certain: "20.9", "0.0036", "99.9964"; "0" and "100" only
// when the share is exactly 0 or 1.
std::string FormatFinePercent(double share);

// The N of "1 in N" for a share: to one place below 100 ("6.6"), else rounded to a
// whole number with grouped thousands ("324,632"); "none" when the share is 0.
std::string FormatOneIn(double share);
