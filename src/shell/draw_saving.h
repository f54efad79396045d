#pragma once

#include <functional>
#include <string>

#include "model/draw_history.h"

// Saving a draw the user entered: into the in-memory history (StoreDraw) and through
// the persistence hook, which the program sets to the user's store file.
struct SaveResult {
  bool Stored = false;  // the in-memory history holds the numbers
  std::string Problem;  // empty, or a plain-words message for the user
};

// Writes the draw of `index` (new or changed) durably; returns an empty string or the
// reason it could not.
using DrawPersister = std::function<std::string(int index, const DrawRow& numbers)>;
void SetDrawPersister(DrawPersister persister);

// Row 1..209 of RecentWindow, five ascending numbers.
SaveResult SaveDraw(int row, const DrawRow& numbers);
