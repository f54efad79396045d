#pragma once

#include <array>
#include <vector>

#include "stats/backtest.h"

// Where the Backtest of Rules draws a rule's running sum of (matches - 5/7) over the
// tested draws and the band of +-2.2414 sqrt(T 450/833) that a fair rule's curve stays
// inside over its whole length in 95 % of fair games. One point per pixel column, read
// at the tested draw under it.

namespace BacktestAxis {
constexpr int Left = 41;  // column of the first tested draw
constexpr int Right = 630;
constexpr int Columns = Right - Left;  // 589
constexpr int ZeroY = 232;
constexpr int Half = 145;  // pixels from zero to the axis limit
}  // namespace BacktestAxis

struct BacktestChart {
  double Limit = 1;                                   // the running sum at ZeroY - Half
  std::array<int, BacktestAxis::Columns + 1> SumY{};  // [column]
  std::array<int, BacktestAxis::Columns + 1>
      BandY{};  // [column]: the upper band; the lower mirrors it
  int Draws = 0;
};

// The running sum after the first t tested draws, times 7 so that it is whole.
long long RunningSumTimes7(const std::vector<std::uint8_t>& matches, int t);

// The axis limit: the smallest of 1, 2, 5, 10, 20, 50 ... that holds both the running
// sum and the band.
double AxisLimit(double reach);

BacktestChart LayOutBacktest(const Backtest& b, int rule);
