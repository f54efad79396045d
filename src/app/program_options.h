#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

// The program's own command line: --help, --version and --data-dir DIR. Anything else
// is refused in one line, so a mistyped option never starts the program on the wrong
// draws. No Qt here: it is read before anything looks for a display.

struct ProgramOptions {
  bool Help = false;
  bool Version = false;
  std::string DataDir;  // empty: the user's own data folder
};

// Parses the arguments after the program name; fails with the one line to print.
Result<ProgramOptions> ParseProgramArgs(std::span<const std::string_view> args);

// What --help prints.
std::string ProgramUsage();

// The exit code of a command line the program does not take.
constexpr int ProgramUsageFault = 2;
