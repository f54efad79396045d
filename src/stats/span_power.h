#pragma once

#include "stats/fair_game.h"

// What a span of draws can still hide: how far a number's true chance may be from its
// fair 1/7 with the counts seen, and how far it must be for the band to catch it. Pure.

// The exact 95 % (Clopper-Pearson) interval of a number's chance per draw from `count`
// of `draws`, each end as a ratio to the fair 1/7.
struct ChanceRatioInterval {
  double Low = 0;
  double High = 7;
};
ChanceRatioInterval ClopperPearsonRatio(int count, int draws);

// The chance that a number drawn with chance ratio/7 ends outside [band.Low,
// band.High] over `draws` draws (exact binomial).
double CaughtChance(int draws, const CountBand& band, double ratio);

// The smallest r >= 1, in hundredths up to 7, for which CaughtChance is at least 0.80;
// 0 when there are no draws.
constexpr double DetectPower = 0.80;
double MinDetectableRatio(int draws, const CountBand& band);
