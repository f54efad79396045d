#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/draw_history.h"

// What turning one history into another does to each draw: the unit of the change
// log, of undo and of what an import says it would change.

struct DrawChange {
  int Index = 0;
  std::optional<DrawRow> Old;  // none: the draw is added
  std::optional<DrawRow> New;  // none: the draw is removed
};

struct HistoryDiff {
  std::vector<DrawChange> Changes;  // by index
  int Changed = 0;
  int Removed = 0;
  int Added = 0;
  bool Empty() const { return Changes.empty(); }
};

// Draws compare as sets of five numbers: the same five in another order are no change.
HistoryDiff DiffHistories(std::span<const DrawRow> before, std::span<const DrawRow> after);

// "7,11,17,22,34", the form the log keeps and shows; "-" for none.
std::string NumbersText(const std::optional<DrawRow>& row);
// The reverse of NumbersText for five distinct numbers 1..35; none for anything else.
std::optional<DrawRow> ParseNumbersText(std::string_view text);
