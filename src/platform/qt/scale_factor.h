#pragma once

#include <optional>
#include <span>
#include <string>

// Pixels stay crisp only at whole scale factors: every logical pixel is then k by k
// device pixels. A user may give any factor, as QT_SCALE_FACTOR (applied to every
// screen) or QT_SCREEN_SCALE_FACTORS ("2;1.5" in screen order, or "name=1.5;...",
// replacing the factor Qt derives from the screen's DPI); these are rounded to the
// nearest whole factor of at least 1 before the application object reads them. The
// DPI's own factor Qt rounds by its rounding policy. No Qt here.

struct ScaleEnvironment {
  std::optional<std::string> ScaleFactor;         // QT_SCALE_FACTOR; nullopt: unset
  std::optional<std::string> ScreenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
  friend bool operator==(const ScaleEnvironment&, const ScaleEnvironment&) = default;
};

// The same settings with whole factors. Where both are given, QT_SCALE_FACTOR is
// folded into every screen's factor before rounding (1.5 times 1.5 gives 2, not 4), and
// then unset. A value Qt would not read either is left as it is.
ScaleEnvironment RoundScaleEnvironment(const ScaleEnvironment& given);

// The nearest whole factor, at least 1: 1.4 gives 1, 1.5 gives 2, 0.5 gives 1.
int WholeFactor(double factor);

// RoundScaleEnvironment on this process's environment.
void RoundScaleFactorsInEnvironment();

// One screen as the application found it: its name, the whole factor it got and the
// size of its available area (without panels) in device pixels.
struct ScreenRoom {
  std::string Name;
  int Factor = 1;
  int Width = 0;
  int Height = 0;
};

// The largest whole factor up to `factor` (at least 1) at which 640 x 440 fits in
// `width` x `height` device pixels.
int FittingFactor(int factor, int width, int height);

// QT_SCREEN_SCALE_FACTORS that gives every screen its FittingFactor ("LEFT=1;RIGHT=2",
// or factors in screen order where names are missing or shared); empty when every
// screen's window fits at its factor already.
std::string FittedScreenFactors(std::span<const ScreenRoom> screens);
