#pragma once

#include <string>

// Numbers as the program writes them.

// A whole number right-aligned in at least `width` places, padded with blanks on the
// left; a wider value takes more places and is never cut (width 2: " 7", "35").
std::string FormatNumber(long value, int width);
