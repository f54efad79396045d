#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"

// The history as text, for export and import. Two forms are read: the exported one
// (header "draw,date,n1,n2,n3,n4,n5", then one draw per line with its index and its
// calendar date) and plain rows of five numbers. CRLF line ends, a UTF-8 byte order
// mark and blank lines are accepted; nothing else is guessed at. No line of a good
// file comes near CsvLineLimit, so a longer one is refused before it is looked at.

constexpr std::string_view CsvHeader = "draw,date,n1,n2,n3,n4,n5";
constexpr std::size_t CsvLineLimit = 1024;

// The calendar date of a draw index as YYYY-MM-DD.
using DrawDateFormatter = std::function<std::string(int index)>;

// Every line checked: the draws when all are good, else none and the problems in file
// order ("line 12: ...", or a whole-file problem), at most `maxProblems` of them (More
// says the file has further ones, which were not looked for).
struct CsvCheck {
  std::vector<DrawRow> Rows;
  std::vector<std::string> Problems;
  bool More = false;
};
CsvCheck CheckHistoryCsv(std::string_view text, const DrawDateFormatter& dateOf,
                         std::size_t maxProblems);

// The draws, or the first problem: "line 12: ..." or a whole-file problem.
Result<std::vector<DrawRow>> ParseHistoryCsv(std::string_view text,
                                             const DrawDateFormatter& dateOf);

std::string FormatHistoryCsv(std::span<const DrawRow> rows, const DrawDateFormatter& dateOf);
