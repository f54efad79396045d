#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The draws of the game, all in memory, oldest first, and the two ways the screens
// address them: by index (0 .. Count()-1) and by row, as the entry screens number the
// latest draws (rows 1..208, the latest last, and the blank row 209 of the next
// draw). This module does no input and no file access; the store module reads and
// writes the user's file.

using DrawRow = std::array<std::uint8_t, 5>;

constexpr int RecentSpan = 208;         // the rows 1..208 of the latest draws
constexpr int NextDrawRow = 209;        // the blank row of the draw not yet entered
constexpr int HistoryCapacity = 19055;  // the next draw's date must stay in the calendar

enum class StoreOutcome { Stored, HistoryFull };

class DrawHistory {
 public:
  // Replaces the whole history with `rows` (oldest first, at most HistoryCapacity).
  void Load(std::span<const DrawRow> rows);

  // Row 1..208 changes an old draw; row 209 appends the next draw. `numbers` are five
  // distinct numbers 1..35. Appending to a full history stores nothing.
  StoreOutcome Store(int row, const DrawRow& numbers);

  int Count() const { return static_cast<int>(draws_.size()); }
  std::span<const DrawRow> All() const { return draws_; }
  // The latest `n` draws (all of them when there are fewer), oldest first.
  std::span<const DrawRow> Latest(int n) const;
  const DrawRow& At(int index) const { return draws_[static_cast<std::size_t>(index)]; }
  int Number(int index, int position) const {
    return At(index)[static_cast<std::size_t>(position - 1)];
  }

  // The draw of row 1..209; row 209, and a row before the first draw, are five zeros.
  DrawRow Row(int row) const;
  int RowNumber(int row, int position) const {
    return Row(row)[static_cast<std::size_t>(position - 1)];
  }
  int RowToIndex(int row) const { return Count() - NextDrawRow + row; }
  int IndexToRow(int index) const { return index - Count() + NextDrawRow; }

  // Names the history's contents: it changes with every Load and Store, so a figure
  // kept for one version is the figure of exactly those draws. Never 0, so that 0 can
  // mean "nothing kept" to whoever keeps a figure.
  std::uint64_t Version() const { return version_; }

 private:
  std::vector<DrawRow> draws_;
  std::uint64_t version_ = 1;
};

// True when every number is 1..35 and the five are distinct.
bool IsValidDraw(const DrawRow& row);
