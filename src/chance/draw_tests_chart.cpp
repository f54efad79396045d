/*
 * Turns the draw tests' figures into pixel positions, with both charts scaled so that their
 * largest value stays within the axis.
 */
#include "chance/draw_tests_chart.h"

#include <algorithm>
#include <cmath>

namespace {

int KY(double k, double limit) {
  return ChangeAxis::BaselineY - static_cast<int>(std::floor(k * ChangeAxis::Height / limit));
}

}  // namespace

DrawTestsChart LayOutDrawTests(const DrawTests& d) {
  DrawTestsChart c;
  // If no K and no family line is above 1.3581, 2.7162 + 0.25 rounds up to 3 and the limit is 1.5.
  // The 0.25 leaves at least 0.125 free above the highest value.
  double reach = std::max(KolmogorovNinetyFive, d.FamilyLine);
  for (std::size_t n = 1; n <= Fair::Numbers; ++n) reach = std::max(reach, d.Change[n].K);
  // Whole steps of a half, so the axis reads plainly.
  c.Limit = std::ceil(reach * 2 + 0.25) / 2;
  for (std::size_t n = 1; n <= Fair::Numbers; ++n) {
    const int y = KY(d.Change[n].K, c.Limit);
    c.BarTop[n] = y == ChangeAxis::BaselineY ? y + 1 : y;
  }
  c.FamilyY = d.ChangeKnown ? KY(d.FamilyLine, c.Limit) : 0;
  c.AloneY = KY(KolmogorovNinetyFive, c.Limit);

  // Starting at 1 keeps sumY from dividing by zero when there are no draws.
  double top = 1;
  for (std::size_t b = 0; b < SumBins; ++b)
    top = std::max({top, static_cast<double>(d.Sum[b]), d.SumExpected[b]});
  const auto sumY = [&](double v) {
    return SumAxis::BaselineY - static_cast<int>(std::floor(v * SumAxis::Height / top));
  };
  for (std::size_t b = 0; b < SumBins; ++b) {
    const int y = sumY(d.Sum[b]);
    c.SumTop[b] = y == SumAxis::BaselineY ? y + 1 : y;
    c.SumExpectedY[b] = sumY(d.SumExpected[b]);
  }
  return c;
}
