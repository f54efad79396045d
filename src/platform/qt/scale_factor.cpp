/*
 * Turns the user's Qt scale settings into whole factors and works out smaller ones for screens too
 * small for the window. The environment is read into a ScaleEnvironment, rounded as plain data and
 * written back, so the rounding itself touches no process state. The fitting half is separate: it
 * takes measured screens and returns a list in the same syntax.
 */
#include "platform/qt/scale_factor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

namespace {

std::optional<double> ParseFactor(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be one number: "1.5x", an empty entry, "inf" and 0 all give nullopt.
  if (end == s.c_str() || *end != '\0' || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

std::string Whole(double v) {
  return std::to_string(WholeFactor(v));
}

// One entry of the screen list, "1.5" or "name=1.5", with its factor times `times`
// and rounded; nullopt when the factor cannot be read.
std::optional<std::string> RoundEntry(std::string_view entry, double times) {
  // The name keeps its '=', so "A=1.5" with times 1.5 is 2.25 and comes out as "A=2".
  const std::size_t eq = entry.rfind('=');
  const std::string_view name = eq == std::string_view::npos ? "" : entry.substr(0, eq + 1);
  const auto factor = ParseFactor(eq == std::string_view::npos ? entry : entry.substr(eq + 1));
  if (!factor) return std::nullopt;
  return std::string(name) + Whole(*factor * times);
}

}  // namespace

int WholeFactor(double factor) {
  return std::max(1, static_cast<int>(std::floor(factor + 0.5)));
}

ScaleEnvironment RoundScaleEnvironment(const ScaleEnvironment& given) {
  ScaleEnvironment out = given;
  // 0 when QT_SCALE_FACTOR is unset or unreadable (a plain double: GCC 12 takes an
  // optional here for maybe-uninitialized).
  double global = 0;
  if (given.ScaleFactor) global = ParseFactor(*given.ScaleFactor).value_or(0);
  if (given.ScreenScaleFactors) {
    std::string rounded;
    std::string_view rest = *given.ScreenScaleFactors;
    bool readable = true;
    // One unreadable entry, such as the empty one in "2;;1", ends the loop and leaves the whole
    // list as given; a trailing separator is accepted. With a global 1.5, "2,1.5" becomes "3;2".
    while (readable && !rest.empty()) {
      const std::size_t end = rest.find_first_of(";,");
      const auto entry = RoundEntry(rest.substr(0, end), global > 0 ? global : 1.0);
      readable = entry.has_value();
      if (entry) rounded += (rounded.empty() ? "" : ";") + *entry;
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    if (readable && !rounded.empty()) {
      out.ScreenScaleFactors = rounded;
      // Folded in above; left set it would multiply again.
      if (global > 0) out.ScaleFactor = std::nullopt;
      return out;
    }
  }
  // Reached without a usable list, so the global factor is rounded alone.
  if (global > 0) out.ScaleFactor = Whole(global);
  return out;
}

void RoundScaleFactorsInEnvironment() {
  ScaleEnvironment env;
  if (const char* v = std::getenv("QT_SCALE_FACTOR")) env.ScaleFactor = v;
  if (const char* v = std::getenv("QT_SCREEN_SCALE_FACTORS")) env.ScreenScaleFactors = v;
  const ScaleEnvironment rounded = RoundScaleEnvironment(env);
  if (rounded.ScaleFactor) {
    setenv("QT_SCALE_FACTOR", rounded.ScaleFactor->c_str(), 1);
  } else {
    // Also removes a factor that was folded into the list, which Qt would otherwise apply twice.
    unsetenv("QT_SCALE_FACTOR");
  }
  if (rounded.ScreenScaleFactors)
    setenv("QT_SCREEN_SCALE_FACTORS", rounded.ScreenScaleFactors->c_str(), 1);
}

// Factor 3 on 1920 x 1000 gives 2: 1320 rows are too many, 880 fit. It stops at 1 even when that
// does not fit.
int FittingFactor(int factor, int width, int height) {
  int k = std::max(1, factor);
  while (k > 1 && (640 * k > width || 440 * k > height)) --k;
  return k;
}

std::string FittedScreenFactors(std::span<const ScreenRoom> screens) {
  bool fits = true;
  std::set<std::string> names;
  bool named = true;
  for (const ScreenRoom& s : screens) {
    fits = fits && FittingFactor(s.Factor, s.Width, s.Height) == std::max(1, s.Factor);
    // A single empty, repeated or separator-bearing name switches the whole list to screen order,
    // so this must be settled before the first entry is written.
    named = named && !s.Name.empty() && s.Name.find_first_of("=;,") == std::string::npos &&
            names.insert(s.Name).second;
  }
  if (fits) return {};
  std::string out;
  for (const ScreenRoom& s : screens) {
    if (!out.empty()) out += ';';
    if (named) out += s.Name + '=';
    out += std::to_string(FittingFactor(s.Factor, s.Width, s.Height));
  }
  return out;
}
