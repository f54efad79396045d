#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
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

// The span lengths of the Chance Check, whose tallies are simulated once when the
// program is built (tools/spread_tables.cpp writes them with SimulateSpreads and the
// seed above), so no screen waits for them.
constexpr int BuiltSpreadDraws[] = {12, 24, 52, 104, 208};
struct BuiltSpreadTable {
  int Draws;
  std::span<const int> Tally;  // as SimulateSpreads(Draws, SpreadHistories, SpreadSeed)
};
extern const BuiltSpreadTable BuiltSpreadTables[std::size(BuiltSpreadDraws)];

// The built tally of `draws`, or an empty one for a length not built in.
std::span<const int> BuiltSpreadTally(int draws);

// atLeast[s]: the histories of `tally` with spread s or more.
std::vector<int> SpreadAtLeast(std::span<const int> tally);
// The share of the histories of `atLeast` (as SpreadAtLeast makes it) with spread at
// least `spread`.
double SpreadShare(std::span<const int> atLeast, int spread);

// SpreadAtLeast of SpreadHistories fair histories of `draws` draws (seed SpreadSeed):
// built in for BuiltSpreadDraws, simulated for any other length (145 ms for 820
// draws, so never on the window's thread). Made anew at every call: SpreadTails keeps
// them.
std::vector<int> SpreadTailTable(int draws);

// The share of SpreadHistories fair histories of `draws` draws (seed SpreadSeed)
// whose spread is at least `spread`, from SpreadTailTable.
double SpreadTail(int draws, int spread);

// The SpreadTailTable of every length asked for, made once and kept for as long as
// the keeper lives: the program's session keeps one for the run
// (`Lasting<SpreadTails>()`), so the report's figures and the Chance Check simulate
// the whole history's length once between them. Copies share what is kept, so a
// worker can take one along; any thread may ask.
class SpreadTails {
 public:
  SpreadTails();
  std::shared_ptr<const std::vector<int>> Of(int draws) const;
  // The share of fair histories of `draws` draws as wide as `spread`, as SpreadTail.
  double Share(int draws, int spread) const;

 private:
  struct Kept;
  std::shared_ptr<Kept> kept_;
};
