#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Decimals that show two significant digits of a small positive x.
int DecimalsFor(double x) {
  return std::max(1, 1 - static_cast<int>(std::floor(std::log10(x))));
}

// Room for any double in fixed form with the few decimals the program prints.
constexpr std::size_t Room = 512;

// The digits of printf's conversions without printf: to_chars rounds the same, but
// reads no locale, so a window system that sets the user's locale at start-up cannot
// turn a point into a comma on the screens or in the report.
std::string Chars(double value, std::chars_format form, int precision) {
  char buffer[Room];
  const auto [end, failed] = std::to_chars(buffer, buffer + Room, value, form, precision);
  if (failed != std::errc{}) return {};
  return {buffer, end};
}

}  // namespace

std::string FormatNumber(long value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string FormatZeroPadded(long value, int width) {
  const bool negative = value < 0;
  const unsigned long magnitude =
      negative ? 0 - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string digits = std::to_string(magnitude);
  const int places = width - (negative ? 1 : 0);
  if (static_cast<int>(digits.size()) < places)
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatFixed(double value, int decimals) {
  // Without printf's format parsing, too: a screen writes dozens of figures on every
  // paint.
  std::string text = Chars(value, std::chars_format::fixed, decimals);
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
    text.erase(0, 1);
  return text;
}

std::string FormatTenths(long long tenths) {
  const std::uint64_t magnitude =
      tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

std::string FormatGrouped(long long value) {
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

std::string FormatSignificant(double value, int digits) {
  return Chars(value, std::chars_format::general, digits);
}

std::string FormatSignificantKeepingZeros(double value, int digits) {
  // printf's rule for "%#.*g": the exponent X of the value rounded to P digits picks
  // the fixed form with P - 1 - X decimals when -4 <= X < P, else the exponent form;
  // the zeros stay and the point is always written.
  const int p = std::max(digits, 1);
  std::string text = Chars(value, std::chars_format::scientific, p - 1);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;  // inf or nan
  const int x = std::atoi(text.c_str() + e + 1);
  if (x >= -4 && x < p) {
    text = Chars(value, std::chars_format::fixed, p - 1 - x);
    if (text.find('.') == std::string::npos) text += '.';
  } else if (text.find('.') == std::string::npos) {
    text.insert(e, ".");
  }
  return text;
}

std::string FormatPercent(double share, int decimals) {
  return FormatFixed(100 * share, decimals);
}

std::string FormatWholePercent(double share) {
  const double percent = 100 * share;
  if (percent > 0 && percent < 0.5) return "< 1%";
  if (percent < 100 && percent >= 99.5) return "> 99%";
  return FormatFixed(percent, 0) + "%";
}

std::string FormatFinePercent(double share) {
  const double q = share * 100;
  if (share <= 0) return "0";
  if (share >= 1) return "100";
  if (q < 0.05) return FormatFixed(q, DecimalsFor(q));
  if (q >= 99.95) return FormatFixed(q, DecimalsFor(100 - q));
  return FormatFixed(q, 1);
}

std::string FormatOneIn(double share) {
  if (share <= 0) return "none";
  const double n = 1 / share;
  if (n < 100) return FormatFixed(n, 1);
  return FormatGrouped(std::llround(n));
}
