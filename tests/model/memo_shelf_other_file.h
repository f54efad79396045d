#pragma once

#include <cstdint>

#include "model/memo_shelf.h"

// Sets and reads a shelf's object of a type named `Kept`, private to another file than
// the test's own `Kept`.
void KeepInOtherFile(MemoShelf& shelf, std::uint64_t version, int value);
int KeptInOtherFile(MemoShelf& shelf, std::uint64_t version);
