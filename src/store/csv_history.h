#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/draw_history.h"

// The history as text, for export and import. Two forms are read: the exported one
// (header "draw,date,n1,n2,n3,n4,n5", then one draw per line with its index and its
// calendar date) and plain rows of five numbers. CRLF line ends, a UTF-8 byte order
// mark and blank lines are accepted; nothing else is guessed at.

constexpr std::string_view CsvHeader = "draw,date,n1,n2,n3,n4,n5";

// The calendar date of a draw index as YYYY-MM-DD.
using DrawDateFormatter = std::function<std::string(int index)>;

struct CsvParseResult {
  std::vector<DrawRow> Rows;
  int ErrorLine = 0;  // 1-based line of the first problem; 0 when none
  std::string Error;  // "line 12: ..." or a whole-file problem
  bool Ok() const { return Error.empty(); }
};

CsvParseResult ParseHistoryCsv(std::string_view text, const DrawDateFormatter& dateOf);

std::string FormatHistoryCsv(std::span<const DrawRow> rows, const DrawDateFormatter& dateOf);
