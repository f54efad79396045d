#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wheels/wheel_sets.h"

// What a wheel's promise is worth, exactly, over the 324,632 equally likely draws.
//
// P(condition): at least m of the five drawn numbers are in the pool,
//   sum_{j>=m} C(v,j) C(35-v,5-j) / C(35,5).
// P(prize): some ticket of the wheel has t or more matches, counted draw by draw.
// Random tickets: the same number b of distinct tickets drawn at random from the N
// tickets of the pool (or of all 35 numbers). A draw with j numbers in the pool is won
// by W_j = sum_{i>=t} C(j,i) C(v-j,5-i) of them, so the chance that none of the b is
// among them is C(N-W_j, b)/C(N, b), and the expected chance of a prize is
//   sum_j P(j) (1 - C(N-W_j, b)/C(N, b)): exact, no simulation.

struct WheelFigures {
  int Tickets = 0;
  int Pool = 0;
  Guarantee Promise;
  std::int64_t ConditionDraws = 0;  // of AllDraws
  std::int64_t PrizeDraws = 0;      // of AllDraws
  double RandomOnPool = 0;          // chance of a prize, b random tickets on the pool
  double RandomOnAll = 0;           // the same on all 35 numbers

  double Condition() const { return static_cast<double>(ConditionDraws) / AllDraws; }
  double Prize() const { return static_cast<double>(PrizeDraws) / AllDraws; }
};

std::int64_t ConditionDraws(int v, int m);
// The expected chance that b random distinct tickets on a pool of v numbers give t or
// more matches somewhere (b above the pool's C(v,5) tickets counts as all of them).
double RandomTicketsChance(int v, std::int64_t b, int t);

WheelFigures FiguresOf(NumberMask pool, Guarantee g, std::span<const NumberMask> tickets);

// "These 29 tickets promise 3 matches when 3 of the 5 are among your 12: that happens in
// 1 of 4.8 draws (20.9 %). In any draw they win 3 or more with a chance of 20.9 %; 29
// random tickets on your 12 numbers would do so with X %, on all 35 numbers with Y %."
std::string WheelSentence(const WheelFigures& f);
