#pragma once

#include <cstdint>

#include "wheels/wheel_sets.h"

// What no wheel can beat: the fewest tickets any design of "t if m" on v numbers needs.
//
// m = t: the Schoenheim bound, ceil(v/5 ceil((v-1)/4 ... ceil((v-t+1)/(5-t+1)))).
// m > t: the largest of three counts. (1) Each ticket serves sum_{j>=t} C(5,j) C(v-5,m-j)
// of the C(v, m) m-sets. (2) The t-sets inside the tickets must meet every m-set, so
// there are at least T(v, m, t) of them (the Turan number: exact by Turan's theorem for
// t = 2, else the Katona-Nemetz-Simonovits recursion T(n) >= ceil(n T(n-1) / (n-t))
// from T(m) = 1), and a ticket holds C(5, t). (3) The count (1) at each number, over the
// m-sets through it, rounded there: every number must lie in so many tickets, and the
// tickets hold only 5 numbers each (wheel_bounds.cpp says why it holds).
std::int64_t WheelLowerBound(int v, Guarantee g);
