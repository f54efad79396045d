#!/usr/bin/env python3
"""Writes resources/history.csv, the draw history the program is delivered with.

The history has to look like 820 genuine random draws of five numbers out of 35,
while every figure that the screens are known to show for it comes out
exactly: counts and extremes over several windows, one number's regression and
gap table, conjunction counts, the OVERDUE ratings. The generator

  1. builds the parts that are pinned row by row (the first and last draw, the
     first seven draws, the drawings of number 1 in the latest 209 draws, the
     two drawings of number 7 in the latest 12, ...),
  2. fills every other row with uniform random draws,
  3. runs a seeded local search that swaps single numbers inside free rows until
     a penalty over every remaining figure is zero; the penalty only pushes
     counts that are out of their allowed band, so rows that no figure
     touches stay as random as they started,
  4. recomputes every figure from scratch, with code that shares nothing with
     the search, and refuses to write the file unless all of them hold.

Standard library only, fully deterministic (fixed seed): running it again
rewrites the same bytes.

    python3 tools/make_history.py [--out resources/history.csv] [--seed N]
"""

import argparse
import math
import os
import random
import sys

DRAWS = 820
LAST = DRAWS - 1
RECENT_FIRST = DRAWS - 208  # index of RecentWindow row 1
LAST12_FIRST = DRAWS - 12
FIRST_DRAW = (7, 11, 17, 22, 34)
LAST_DRAW = (2, 12, 16, 27, 28)
NUMBERS = range(1, 36)
DEFAULT_SEED = 19911004

# Gaps between the drawings of number 1 that end within the latest 208 draws,
# and the gap still open after the last draw (3). The last two drawings
# (indices 810 and 816) end the gaps 15 and 5; the drawing before the window is
# at index 611, so the first gap starts with the window.
GAPS_OF_ONE = {0: 4, 1: 3, 2: 1, 3: 4, 4: 4, 5: 1, 6: 2, 7: 2, 8: 1, 9: 3, 10: 1, 13: 1, 15: 2,
               27: 1}
ONE_LATE_HITS = (794, 810, 816)
# Sum of the 1-based row numbers of number 1's 29 drawings in the latest 208
# draws: it fixes Sxy = 2931 - 29 * 209 / 2 = -99.5, the only value that gives the
# regression factor -0.13 together with the correlation -0.0230.
ONE_ROW_SUM = 2931

SEVEN_PARTNERS = (17, 19, 21, 23, 24, 26, 30, 34)
ABSENT_IN_LAST12 = (9, 10, 15, 29, 33)
THIRTY_THREE_LAST = 802  # then 17 draws without it
PERIOD4_FIRST = DRAWS - 24

# OVERDUE weights in 312ths of a unit: period k adds k / D(k) per drawing.
PERIODS = ((1, 104, 104), (2, 52, 52), (3, 28, 26), (4, 12, 12), (5, 12, 6))  # (k, draws, D(k))


def period_weight_table():
    table = {}
    index = RECENT_FIRST
    for k, length, divisor in PERIODS:
        for _ in range(length):
            table[index] = 312 * k // divisor
            index += 1
    return table


PERIOD_WEIGHT = period_weight_table()  # 3, 12, 36, 104, 260


def hinge(value, low, high):
    if value < low:
        return low - value
    if value > high:
        return value - high
    return 0


def band(exact, low, high, ignored=()):
    """Penalty of a count: exact numbers must hit their value, all others a band."""

    def penalty(number, value):
        if number in ignored:
            return 0
        if number in exact:
            return abs(value - exact[number])
        return hinge(value, low, high)

    return penalty


PEN_ALL = band({11: 137, 22: 97}, 98, 136)
PEN_TO_345 = band({17: 66, 21: 35}, 36, 65)
PEN_RECENT = band({8: 41, 18: 15}, 16, 40)
PEN_LAST12 = band({n: 0 for n in ABSENT_IN_LAST12}, 1, 4)
PEN_WITH_ONE = band({6: 7, 31: 7, 29: 0, 33: 0}, 1, 6, ignored=(1,))
W_SCALE = 1.0 / 6.0


# The weights 104 and 260 of the two latest periods are 2 mod 3, so a number's
# counts there fix its weight mod 3, and one more drawing there moves the weight
# by far more than the early periods can balance in a single step. The numbers
# with an exact weight therefore get their late counts pinned and a target for
# the early part alone: 11 four times in each late period (1732 = 276 + 4 * 104 +
# 4 * 260), 9 once in period 4 and never in period 5, 33 only at 802 (183 + 104).
LATE_PINS = {11: (4, 4), 9: (1, 0)}
EARLY_TARGET = {11: (276, 276), 9: (205, 221), 33: (183, 183)}


def pen_weight(number, early, period4, last12):
    if number in EARLY_TARGET:
        low, high = EARLY_TARGET[number]
        pen = hinge(early, low, high) * W_SCALE
        if number in LATE_PINS:
            want4, want5 = LATE_PINS[number]
            pen += abs(period4 - want4) + abs(last12 - want5)
        return pen
    return hinge(early + 104 * period4 + 260 * last12, 326, 1731) * W_SCALE


class Fail(Exception):
    pass


# ---------------------------------------------------------------------------
# Step 1: the pinned parts


def first_seven(rng):
    """Draws 1..6: up to draw 6 the numbers 6, 11, 17 and 35 lead with 3 each,
    every other number has at most 2; draw 1 holds 1, draw 2 does not."""
    while True:
        rows = [set() for _ in range(6)]
        for number, times in ((6, 3), (35, 3), (11, 2), (17, 2)):
            for r in rng.sample(range(6), times):
                rows[r].add(number)
        rows[0].add(1)
        used = {n: 0 for n in NUMBERS}
        for n in FIRST_DRAW:
            used[n] += 1
        for r in rows:
            for n in r:
                used[n] += 1
        ok = True
        for r_index, r in enumerate(rows):
            while len(r) < 5 and ok:
                choices = [n for n in NUMBERS
                           if n not in r and n not in (6, 35, 11, 17) and used[n] < 2
                           and not (r_index == 1 and n == 1)]
                if not choices:
                    ok = False
                    break
                n = rng.choice(choices)
                r.add(n)
                used[n] += 1
            if len(r) > 5:
                ok = False
        if ok and len({frozenset(r) for r in rows} | {frozenset(FIRST_DRAW)}) == 7:
            return [sorted(r) for r in rows]


def rows_of_one(rng):
    """Indices of number 1's drawings from 611 on: the gap multiset in an order
    whose row numbers add up to ONE_ROW_SUM."""
    gaps = []
    for gap, times in sorted(GAPS_OF_ONE.items()):
        gaps += [gap] * times
    gaps.remove(3)  # the open gap after the last drawing
    gaps.remove(15)
    gaps.remove(5)
    late_rows = [i - RECENT_FIRST + 1 for i in ONE_LATE_HITS[1:]]
    target = ONE_ROW_SUM - sum(late_rows)

    def rows_for(order):
        rows, p = [], 1
        for g in order:
            rows.append(p + g)
            p += g + 1
        return rows

    rng.shuffle(gaps)
    for _ in range(200000):
        current = sum(rows_for(gaps))
        if current == target:
            break
        a, b = rng.sample(range(len(gaps)), 2)
        gaps[a], gaps[b] = gaps[b], gaps[a]
        if abs(sum(rows_for(gaps)) - target) > abs(current - target):
            gaps[a], gaps[b] = gaps[b], gaps[a]
    rows = rows_for(gaps) + late_rows
    if sum(rows) != ONE_ROW_SUM or rows[-3] + RECENT_FIRST - 1 != ONE_LATE_HITS[0]:
        raise Fail("no order of the gaps of number 1 gives its row sum")
    return [RECENT_FIRST - 1] + [r + RECENT_FIRST - 1 for r in rows]


def build_constraints(rng):
    """Returns pinned rows, and per row the numbers it must hold and may not hold."""
    pinned = {0: sorted(FIRST_DRAW), LAST: sorted(LAST_DRAW)}
    for offset, row in enumerate(first_seven(rng)):
        pinned[1 + offset] = row
    required = [set() for _ in range(DRAWS)]
    forbidden = [set() for _ in range(DRAWS)]

    one_rows = set(rows_of_one(rng))
    for i in range(RECENT_FIRST - 1, DRAWS):
        if i in one_rows:
            required[i].add(1)
            if i >= RECENT_FIRST:
                forbidden[i] |= {29, 33}  # never drawn together with 1
        else:
            forbidden[i].add(1)

    free_last12 = [i for i in range(LAST12_FIRST, LAST) if i not in one_rows]
    seven_rows = sorted(rng.sample(free_last12, 2))
    partners = list(SEVEN_PARTNERS)
    rng.shuffle(partners)
    pinned[seven_rows[0]] = sorted([7] + partners[:4])
    pinned[seven_rows[1]] = sorted([7] + partners[4:])
    four_row = rng.choice([i for i in range(LAST12_FIRST, LAST) if i not in seven_rows])
    for i in range(LAST12_FIRST, DRAWS):
        forbidden[i] |= set(ABSENT_IN_LAST12)
        if i not in seven_rows:
            forbidden[i].add(7)
        if i == four_row:
            required[i].add(4)
        else:
            forbidden[i].add(4)
    required[THIRTY_THREE_LAST].add(33)
    for i in range(PERIOD4_FIRST, DRAWS):
        if i != THIRTY_THREE_LAST:
            forbidden[i].add(33)
    forbidden[LAST - 1].add(2)

    for i, row in pinned.items():
        if not required[i] <= set(row) or forbidden[i] & set(row):
            raise Fail(f"pinned draw {i} breaks its own constraints")
        required[i] = set(row)
    return pinned, required, forbidden


# ---------------------------------------------------------------------------
# Steps 2 and 3: random fill and local search


class Search:
    def __init__(self, rng, pinned, required, forbidden):
        self.rng = rng
        self.required = required
        self.forbidden = forbidden
        self.rows = []
        self.seen = set()
        for i in range(DRAWS):
            if i in pinned:
                row = set(pinned[i])
            else:
                while True:
                    row = set(required[i])
                    allowed = [n for n in NUMBERS if n not in row and n not in forbidden[i]]
                    row |= set(rng.sample(allowed, 5 - len(row)))
                    if frozenset(row) not in self.seen:
                        break
            if frozenset(row) in self.seen:
                raise Fail(f"pinned draw {i} repeats an earlier draw")
            self.seen.add(frozenset(row))
            self.rows.append(row)
        self.free = [i for i in range(DRAWS) if i not in pinned]
        self.recount()

    def recount(self):
        z = lambda: [0] * 36  # noqa: E731
        self.all, self.to345, self.recent, self.last12, self.early, self.with_one = (
            z(), z(), z(), z(), z(), z())
        self.period4 = z()
        for i, row in enumerate(self.rows):
            for n in row:
                self.add(i, row, n, +1)

    def add(self, i, row, n, sign):
        self.all[n] += sign
        if i <= 345:
            self.to345[n] += sign
        if i >= RECENT_FIRST:
            self.recent[n] += sign
            if i < PERIOD4_FIRST:
                self.early[n] += sign * PERIOD_WEIGHT[i]
            if 1 in row:
                self.with_one[n] += sign
        if i >= LAST12_FIRST:
            self.last12[n] += sign
        elif i >= PERIOD4_FIRST:
            self.period4[n] += sign

    def penalty(self):
        total = 0.0
        for n in NUMBERS:
            total += PEN_ALL(n, self.all[n]) + PEN_TO_345(n, self.to345[n])
            total += PEN_RECENT(n, self.recent[n]) + PEN_LAST12(n, self.last12[n])
            total += PEN_WITH_ONE(n, self.with_one[n]) + self.pen_weight(n)
        return total + (4 - max(self.last12))

    def pen_weight(self, n, early=0, period4=0, last12=0):
        return pen_weight(n, self.early[n] + early, self.period4[n] + period4,
                          self.last12[n] + last12)

    def delta(self, i, a, b):
        d = 0.0
        d += PEN_ALL(a, self.all[a] - 1) - PEN_ALL(a, self.all[a])
        d += PEN_ALL(b, self.all[b] + 1) - PEN_ALL(b, self.all[b])
        if i <= 345:
            d += PEN_TO_345(a, self.to345[a] - 1) - PEN_TO_345(a, self.to345[a])
            d += PEN_TO_345(b, self.to345[b] + 1) - PEN_TO_345(b, self.to345[b])
        if i >= RECENT_FIRST:
            d += PEN_RECENT(a, self.recent[a] - 1) - PEN_RECENT(a, self.recent[a])
            d += PEN_RECENT(b, self.recent[b] + 1) - PEN_RECENT(b, self.recent[b])
            shift = ((PERIOD_WEIGHT[i], 0, 0) if i < PERIOD4_FIRST else
                     (0, 1, 0) if i < LAST12_FIRST else (0, 0, 1))
            d += self.pen_weight(a, *(-x for x in shift)) - self.pen_weight(a)
            d += self.pen_weight(b, *shift) - self.pen_weight(b)
            if 1 in self.rows[i]:
                d += PEN_WITH_ONE(a, self.with_one[a] - 1) - PEN_WITH_ONE(a, self.with_one[a])
                d += PEN_WITH_ONE(b, self.with_one[b] + 1) - PEN_WITH_ONE(b, self.with_one[b])
        if i >= LAST12_FIRST:
            d += PEN_LAST12(a, self.last12[a] - 1) - PEN_LAST12(a, self.last12[a])
            d += PEN_LAST12(b, self.last12[b] + 1) - PEN_LAST12(b, self.last12[b])
            before = max(self.last12)
            self.last12[a] -= 1
            self.last12[b] += 1
            after = max(self.last12)
            self.last12[a] += 1
            self.last12[b] -= 1
            d += before - after
        return d

    def apply(self, i, a, b):
        row = self.rows[i]
        self.seen.discard(frozenset(row))
        self.add(i, row, a, -1)
        row.discard(a)
        row.add(b)
        self.add(i, row, b, +1)
        self.seen.add(frozenset(row))

    def run(self, max_steps=20_000_000):
        rng = self.rng
        current = self.penalty()
        temperature = 2.0
        best, best_step = current, 0
        for step in range(max_steps):
            if current <= 1e-9:
                return step
            if step % 20000 == 0:
                current = self.penalty()  # no drift from float sums
                if current < best - 1e-9:
                    best, best_step = current, step
                if step - best_step > 600000:  # stuck: shake it loose
                    temperature, best, best_step = 1.0, current, step
                temperature = max(0.05, temperature * 0.93)
                if step % 200000 == 0:
                    print(f"  step {step}: penalty {current:.2f}", file=sys.stderr)
            i = self.free[rng.randrange(len(self.free))]
            row = self.rows[i]
            movable = sorted(n for n in row if n not in self.required[i])
            if not movable:
                continue
            a = movable[rng.randrange(len(movable))]
            b = rng.randrange(1, 36)
            if b in row or b in self.forbidden[i]:
                continue
            if frozenset(row - {a} | {b}) in self.seen:
                continue
            d = self.delta(i, a, b)
            if d <= 0 or rng.random() < math.exp(-d / temperature):
                self.apply(i, a, b)
                current += d
        raise Fail(f"local search gave up at penalty {self.penalty():.2f}")


def shuffle_two_rows(rng, rows):
    """Two draws keep the order the balls came out in: one among the latest
    208 draws (where the date and entry screens show it), one before them."""
    late = rng.randrange(RECENT_FIRST, LAST)
    early = rng.randrange(7, RECENT_FIRST)
    out = [sorted(r) for r in rows]
    for i in (early, late):
        order = list(out[i])
        while order == sorted(order):
            rng.shuffle(order)
        out[i] = order
    return out


# ---------------------------------------------------------------------------
# Step 4: every figure recomputed from the finished rows, independently


def fixed(value, decimals):
    text = f"{value:.{decimals}f}"
    if float(text) == 0.0:
        text = text.lstrip("-")
    return text


def window_counts(rows):
    counts = [0] * 36
    for row in rows:
        for n in row:
            counts[n] += 1
    return counts


def regression_texts(recent, number, draws):
    first = 209 - draws
    ys = [1 if number in recent[r - 1] else 0 for r in range(first, 209)]
    n = draws
    mx = sum(range(1, n + 1)) / n
    my = sum(ys) / n
    sxy = sum((p + 1 - mx) * (y - my) for p, y in enumerate(ys))
    sxx = sum((p + 1 - mx) ** 2 for p in range(n))
    syy = sum((y - my) ** 2 for y in ys)
    b = sxy / sxx
    a = my - b * mx
    cov = sxy / n
    sx, sy = math.sqrt(sxx / n), math.sqrt(syy / n)
    if sx != 0 and sy != 0:
        r = (cov / sx) / sy
        corr = fixed(r, 4).rjust(8)[:8]
        percent = "{" + fixed(r * r * 100, 3).rjust(6) + "%}"
    else:
        corr = "--.---".rjust(8)
        percent = "{--.---%}"
    end = b * n + a
    factor = fixed((end - a) / n * 1000, 2) if abs(end - a) / n < 10.0 else " ---.--"
    factor = factor.rjust(7)[:7]
    freq = (fixed(my * 100, 2).rjust(5) + "%")[:6]
    span = {208: 1, 104: 2, 52: 3, 24: 4, 12: 5}[draws]
    ya, ye = math.trunc(a * 270), math.trunc(end * 270)
    base = 365 - 34 * (span + 1)
    line = ((3 * first + 6, base + ye - ya), (629, base))
    return factor, corr, percent, freq, sum(ys), line


def conjunction(recent, number, draws):
    counts = [0] * 36
    for row in recent[208 - draws:]:
        if number in row:
            for n in row:
                counts[n] += 1
    drawn = counts[number]
    counts[number] = 0
    return drawn, counts


def overdue(recent):
    values = [0.0] * 36
    first = 0
    for k, length, divisor in PERIODS:
        counts = window_counts(recent[first:first + length])
        for n in NUMBERS:
            values[n] = values[n] - k * (counts[n] / divisor - 1 / 7)
        first += length
    low = min([0.0] + values[1:])
    high = max([-200.0] + values[1:])
    shifted = [v - low for v in values]
    spread = high - low
    scale = math.trunc(331.0 / spread) or 1
    heights = [4 * math.trunc(v * (scale * 0.25)) for v in shifted]
    return values, low, high, scale, heights


def gap_table(history, number, span):
    last = len(history) - 1
    counted = len(history) if span == 6 else {1: 208, 2: 104, 3: 52, 4: 24, 5: 12}[span]
    table = {}
    p = 0
    for i, row in enumerate(history):
        if number in row:
            g = i - p
            p = i + 1
            if i > last - counted:
                table[min(g, 99)] = table.get(min(g, 99), 0) + 1
    if p <= last:
        g = last + 1 - p
        table[min(g, 99)] = table.get(min(g, 99), 0) + 1
    return table


def trend_points(history, number, first, count):
    acc, points = 220.0, []
    for x, i in enumerate(range(first, min(first + 600, len(history))), start=8):
        acc += -6.6 if number in history[i] else 1.1
        points.append((x, math.trunc(acc)))
        if len(points) == count:
            break
    return points


def only(counts, value):
    return [n for n in NUMBERS if counts[n] == value]


def verify(history):
    failures = []

    def check(name, ok):
        if not ok:
            failures.append(name)

    recent = history[RECENT_FIRST:]
    check("820 draws", len(history) == DRAWS)
    check("five distinct numbers 1..35 per draw",
          all(len(r) == 5 and len(set(r)) == 5 and all(1 <= n <= 35 for n in r) for r in history))
    check("no draw repeats", len({frozenset(r) for r in history}) == DRAWS)
    check("first draw", history[0] == list(FIRST_DRAW))
    check("last draw", history[LAST] == list(LAST_DRAW))
    unsorted = [i for i, r in enumerate(history) if r != sorted(r)]
    check("exactly two unsorted draws, one in the latest 208",
          len(unsorted) == 2 and sum(RECENT_FIRST <= i < LAST for i in unsorted) == 1)

    c208 = window_counts(recent)
    check("208 draws: 15 only for 18", only(c208, min(c208[1:])) == [18] and c208[18] == 15)
    check("208 draws: 41 only for 8", only(c208, max(c208[1:])) == [8] and c208[8] == 41)
    check("208 draws: scale 12", math.trunc(331.0 / (41 - 15)) == 12)
    c12 = window_counts(recent[-12:])
    check("12 draws: 0 to 4", min(c12[1:]) == 0 and max(c12[1:]) == 4)
    check("12 draws: zero exactly for 9 10 15 29 33", only(c12, 0) == list(ABSENT_IN_LAST12))

    factor, corr, percent, freq, hits, line = regression_texts(recent, 1, 208)
    check("regression of 1: factor", factor == "  -0.13")
    check("regression of 1: correlation", corr == " -0.0230")
    check("regression of 1: percent", percent == "{ 0.053%}")
    check("regression of 1: frequency", freq == "13.94%" and hits == 29)
    check("regression of 1: line", line == ((9, 289), (629, 297)))
    factor, corr, percent, freq, hits, line = regression_texts(recent, 9, 12)
    check("regression of 9 over 12 draws",
          (factor, corr, percent, freq, hits, line)
          == ("   0.00", "  --.---", "{--.---%}", " 0.00%", 0, ((597, 161), (629, 161))))

    drawn, counts = conjunction(recent, 1, 208)
    others = [counts[n] for n in NUMBERS if n != 1]
    check("conjunction of 1: 29 draws", drawn == 29)
    check("conjunction of 1: 7 only for 6 and 31",
          max(others) == 7 and [n for n in NUMBERS if n != 1 and counts[n] == 7] == [6, 31])
    check("conjunction of 1: 0 only for 29 and 33",
          min(others) == 0 and [n for n in NUMBERS if n != 1 and counts[n] == 0] == [29, 33])
    drawn, counts = conjunction(recent, 7, 12)
    check("conjunction of 7 over 12 draws",
          drawn == 2 and [n for n in NUMBERS if counts[n] == 1] == list(SEVEN_PARTNERS)
          and sum(counts) == 8)
    check("conjunction of 4 over 12 draws: once", conjunction(recent, 4, 12)[0] == 1)
    flat = []
    for t in NUMBERS:
        for draws in (208, 104, 52, 24, 12):
            _, counts = conjunction(recent, t, draws)
            others = {counts[n] for n in NUMBERS if n != t}
            if len(others) == 1 and 0 not in others:
                flat.append((t, draws))
    check("no conjunction with 34 equal non-zero counts", not flat)

    values, low, high, scale, heights = overdue(recent)
    check("overdue: lowest -3.4084 only for 11",
          fixed(low, 4) == "-3.4084" and [n for n in NUMBERS if values[n] == low] == [11])
    check("overdue: highest 1.2230 only for 33",
          fixed(high, 4) == "1.2230" and [n for n in NUMBERS if values[n] == high] == [33])
    check("overdue: scale 71", scale == 71)
    ranked = sorted(NUMBERS, key=lambda n: -values[n])
    check("overdue: bars 0, 328 and 320",
          heights[11] == 0 and heights[33] == 328 and heights[9] == 320 and ranked[1] == 9
          and values[ranked[2]] < values[9]
          and all(heights[n] < 320 for n in NUMBERS if n not in (9, 33)))

    check("gaps of 1 over 208 draws", gap_table(history, 1, 1) == GAPS_OF_ONE)
    check("gaps of 1 over 12 draws", gap_table(history, 1, 5) == {3: 1, 5: 1, 15: 1})
    check("gaps of 33 over 12 draws", gap_table(history, 33, 5) == {17: 1})

    to6, to345, to819 = (window_counts(history[:k + 1]) for k in (6, 345, 819))
    check("up to draw 6: 3 exactly for 6 11 17 35",
          max(to6[1:]) == 3 and only(to6, 3) == [6, 11, 17, 35] and min(to6[1:]) == 0)
    check("up to draw 819: 137 only for 11, 97 only for 22",
          only(to819, max(to819[1:])) == [11] and to819[11] == 137
          and only(to819, min(to819[1:])) == [22] and to819[22] == 97)
    check("up to draw 345: 66 only for 17, 35 only for 21",
          only(to345, max(to345[1:])) == [17] and to345[17] == 66
          and only(to345, min(to345[1:])) == [21] and to345[21] == 35)

    check("trend of 1 from draw 0", trend_points(history, 1, 0, 3) == [(8, 221), (9, 214),
                                                                        (10, 215)])
    check("trend of 2 from draw 818", trend_points(history, 2, 818, 2) == [(8, 221), (9, 214)])
    return failures


def report(history):
    """A look at how random the result is, for whoever regenerates it."""
    counts = window_counts(history)
    expected = len(history) * 5 / 35
    chi = sum((counts[n] - expected) ** 2 / expected for n in NUMBERS)
    pairs = {}
    for row in history:
        for a in row:
            for b in row:
                if a < b:
                    pairs[(a, b)] = pairs.get((a, b), 0) + 1
    mean_pair = len(history) * 10 / (35 * 34 / 2)
    consecutive = sum(len(set(history[i]) & set(history[i + 1])) for i in range(len(history) - 1))
    print(f"counts {min(counts[1:])}..{max(counts[1:])}, chi-square {chi:.1f} (34 degrees),"
          f" pairs {min(pairs.values())}..{max(pairs.values())} around {mean_pair:.1f},"
          f" shared with the next draw {consecutive / (len(history) - 1):.3f}"
          f" (random: {25 / 35:.3f})", file=sys.stderr)


def generate(seed):
    rng = random.Random(seed)
    pinned, required, forbidden = build_constraints(rng)
    search = Search(rng, pinned, required, forbidden)
    steps = search.run()
    print(f"  search done after {steps} steps", file=sys.stderr)
    return shuffle_two_rows(rng, search.rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out",
                        default=os.path.normpath(os.path.join(here, "..", "resources", "history.csv")))
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    args = parser.parse_args()
    try:
        history = generate(args.seed)
    except Fail as error:
        sys.exit(f"make_history: {error}")
    failures = verify(history)
    if failures:
        sys.exit("make_history: these figures do not hold, nothing written:\n  "
                 + "\n  ".join(failures))
    report(history)
    with open(args.out, "w", newline="\n") as out:
        for row in history:
            out.write(",".join(str(n) for n in row) + "\n")
    print(f"wrote {args.out}: {len(history)} draws, all figures hold", file=sys.stderr)


if __name__ == "__main__":
    main()
