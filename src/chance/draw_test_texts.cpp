/*
 * Puts the figures of one DrawTests into words and keeps nothing between calls. ChangeKnown tells
 * whether the simulated change-point family has arrived; until then the figures that rest on it
 * read "computing..." or "...". The sentence, the table cells and the verdict test the same flag,
 * so they agree on what is known.
 */
#include "chance/draw_test_texts.h"

#include "base/number_text.h"
#include "chance/chance_texts.h"

namespace {

constexpr double Level = 0.05;

}  // namespace

std::string ChangePointSentence(const DrawTests& d) {
  if (!d.ChangeKnown) return "Change in a number's rate: computing...";
  const DrawTestRow& row = d.Rows[ChangePointRow];
  const auto n = static_cast<std::size_t>(d.ChangeNumber);
  if (row.P < Level) {
    return "Number " + std::to_string(d.ChangeNumber) + " changed its rate at draw " +
           std::to_string(d.Change[n].Split) + ": K = " + FormatFixed(row.Observed, 2) +
           ", as large in " + FormatWholePercent(row.P) + " of fair histories";
  }
  return "Largest change in a rate: number " + std::to_string(d.ChangeNumber) +
         ", K = " + FormatFixed(row.Observed, 2) + ", as large in " + FormatWholePercent(row.P) +
         " of fair histories";
}

DrawTestCells DrawTestTexts(const DrawTests& d, int row) {
  const DrawTestRow& r = d.Rows[static_cast<std::size_t>(row)];
  DrawTestCells c;
  c.Name = std::string(DrawTestNames[static_cast<std::size_t>(row)]);
  const bool mean = row == SumMeanRow || row == OddMeanRow || row == LowMeanRow;
  const int decimals = mean ? 3 : row == ChangePointRow ? 2 : 0;
  c.Observed = FormatFixed(r.Observed, decimals);
  // K itself needs no simulation, so Observed is already filled here; the other four cells wait
  // for the family.
  if (row == ChangePointRow && !d.ChangeKnown) {
    c.Expected = c.Z = c.P = c.PHolm = "...";
    return c;
  }
  c.Expected = FormatFixed(r.Expected, mean || row == ChangePointRow ? 3 : 1);
  c.Z = FormatFixed(r.Z, 2);
  c.P = FormatPValue(r.P);
  // Holm's adjustment ranks all nine p values together, so one missing p holds back this cell in
  // all nine rows.
  c.PHolm = d.ChangeKnown ? FormatPValue(r.PHolm) : "...";
  return c;
}

std::string DrawTestsVerdict(const DrawTests& d) {
  // Tested first, so that a history of 0 or 1 draws is not reported as still computing.
  if (d.Draws < 2) return "Too few draws to test.";
  if (!d.ChangeKnown) return "The nine tests after Holm: computing...";
  int found = 0;
  for (const DrawTestRow& r : d.Rows) found += r.PHolm < Level ? 1 : 0;
  if (found == 0) return "None of the nine tests stands out once all nine are allowed for.";
  return std::to_string(found) + " of the nine tests stand out even with all nine allowed for.";
}
