#pragma once

#include <string>

#include "stats/draw_tests.h"

// The words of the Draw Tests screen and the report's draw tests. Pure.

// What the change-point family says: the number and the draw where its rate changed
// when the family p is below 0.05, or how common the largest change is.
std::string ChangePointSentence(const DrawTests& d);

// One row of the tests' table: name, observed, expected, z, p, p after Holm.
struct DrawTestCells {
  std::string Name;
  std::string Observed;
  std::string Expected;
  std::string Z;
  std::string P;
  std::string PHolm;
};
DrawTestCells DrawTestTexts(const DrawTests& d, int row);

// The line over the table: none or how many of the nine stand out after Holm.
std::string DrawTestsVerdict(const DrawTests& d);
