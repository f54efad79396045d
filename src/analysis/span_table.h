#pragma once

#include <array>

// The spans a screen counts over, by span code: the latest 208, 104, 52, 24 and 12
// draws, and code 6 for the whole history. Rows are those of the latest 208 draws,
// 1 the oldest.
struct SpanEntry {
  int Draws;     // 0 for code 6: the whole history
  int FirstRow;  // first row of the span, 209 - Draws; 209 for code 6
  int Half;      // half the draws; 0 for code 6
};

// Indexed by span code 1..6; [0] unused.
inline constexpr std::array<SpanEntry, 7> SpanTable = {{
    {0, 0, 0},
    {208, 1, 104},
    {104, 105, 52},
    {52, 157, 26},
    {24, 185, 12},
    {12, 197, 6},
    {0, 209, 0},
}};
