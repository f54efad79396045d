#include "chance/backtest_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int YOf(double value, double limit) {
  return BacktestAxis::ZeroY - static_cast<int>(std::floor(value * BacktestAxis::Half / limit));
}

// The band holds for the whole curve, so it is as wide at the first draw as at the
// last: c sqrt(T 450/833) for the T draws of the test.
double Band(int draws) {
  return WholeCurveBand(draws);
}

}  // namespace

long long RunningSumTimes7(const std::vector<std::uint8_t>& matches, int t) {
  long long sum = 0;
  for (int i = 0; i < t; ++i) sum += 7 * matches[static_cast<std::size_t>(i)] - 5;
  return sum;
}

double AxisLimit(double reach) {
  double limit = 1;
  for (;;) {
    for (double m : {1.0, 2.0, 5.0})
      if (limit * m >= reach) return limit * m;
    limit *= 10;
  }
}

BacktestChart LayOutBacktest(const Backtest& b, int rule) {
  BacktestChart chart;
  const std::vector<std::uint8_t>& matches = b.Matches[static_cast<std::size_t>(rule)];
  const int draws = static_cast<int>(matches.size());
  chart.Draws = draws;
  // The running sum at every column's draw, one pass.
  std::array<long long, BacktestAxis::Columns + 1> sum7{};
  std::array<long long, BacktestAxis::Columns + 1> at{};
  long long running = 0;
  int done = 0;
  long long reach7 = 0;
  for (int c = 0; c <= BacktestAxis::Columns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    at[i] = static_cast<long long>(c) * draws / BacktestAxis::Columns;
    for (; done < at[i]; ++done) running += 7 * matches[static_cast<std::size_t>(done)] - 5;
    sum7[i] = running;
    reach7 = std::max(reach7, std::llabs(running));
  }
  chart.Limit = AxisLimit(std::max(static_cast<double>(reach7) / 7.0, Band(draws)));
  for (std::size_t i = 0; i < sum7.size(); ++i) {
    chart.SumY[i] = YOf(static_cast<double>(sum7[i]) / 7.0, chart.Limit);
    chart.BandY[i] = YOf(Band(draws), chart.Limit);
  }
  return chart;
}
