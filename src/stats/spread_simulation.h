#pragma once

#include <cstdint>
#include <vector>

// How wide the spread (highest count less lowest) of the 35 counts of n fair draws
// comes out, by simulation: the share of fair histories as wide as an observed one.
//
// A history is not drawn draw by draw. Deciding number 1, 2, ... 35 in turn whether it
// is in a draw, with chance (places left)/(numbers left), gives every set of five the
// same chance. Across n draws only how many draws have r places left matters, so each
// number takes five binomial variates, whatever n is: 175 per history, where drawing
// the draws would take 5 n. Short histories are still drawn draw by draw, which is
// cheaper there.

constexpr int SpreadHistories = 20000;
constexpr std::uint64_t SpreadSeed = 19911004;

// Either way of making a history gives the same distribution; the cheaper one for the
// length is the default.
enum class SpreadMethod { Cheaper, DrawByDraw, NumberByNumber };

// tally[s]: how many of `histories` fair histories of `draws` draws have spread s.
std::vector<int> SimulateSpreads(int draws, int histories, std::uint64_t seed,
                                 SpreadMethod method = SpreadMethod::Cheaper);

// The share of SpreadHistories fair histories of `draws` draws (seed SpreadSeed)
// whose spread is at least `spread`. A history length's tally is kept once made, as
// the same lengths come back at every paint.
double SpreadTail(int draws, int spread);

// Drops the kept tallies, so that the next SpreadTail simulates again (for timing a
// cold start).
void ForgetSpreadTails();
