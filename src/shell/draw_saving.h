#pragma once

#include <functional>
#include <string>

#include "model/draw_history.h"

class Session;

// Saving a draw the user entered: into the session's history and through its
// persister, which the program sets to the user's store file.
struct SaveResult {
  bool Stored = false;  // the in-memory history holds the numbers
  std::string Problem;  // empty, or a plain-words message for the user
};

// Row 1..209 of the history's rows, five ascending numbers.
SaveResult SaveDraw(Session& session, int row, const DrawRow& numbers);
