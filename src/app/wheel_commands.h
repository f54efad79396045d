#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// pentivo-data wheel: the search for a wheel on a pool and its check.
//
//   wheel --pool N1,N2,... --guarantee T/M [--seconds S] [--seed X]
//   wheel --pool N1,N2,... --guarantee T/M --verify FILE
//
// The first prints the tickets, one a line, then
// "tickets B lower L p_condition PC p_prize PP p_random PR"; the second prints the
// first m-set of the pool that no ticket of FILE meets in T numbers, or "holds".
// Returns 0 done (or holds), 1 when the file's tickets do not hold, 2 on a bad request
// (one line on `err`).

int RunWheelCommand(const std::vector<std::string_view>& args, std::ostream& out,
                    std::ostream& err);

std::string WheelUsage();
