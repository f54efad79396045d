/*
 * Turns the command line into ProgramOptions in one pass from left to right. The first argument it
 * cannot take ends the pass with a one-line failure, and both spellings of the data folder option
 * share the checks at the end of the loop.
 */
#include "app/program_options.h"

#include "base/concat.h"

namespace {

constexpr std::string_view DataDirOption = "--data-dir";

Failure Refused(std::string_view why) {
  return Fail(Concat({"pentivo: ", why, " (see pentivo --help)"}));
}

}  // namespace

Result<ProgramOptions> ParseProgramArgs(std::span<const std::string_view> args) {
  ProgramOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Help wins over whatever else was given: the user asked what to type.
      options.Help = true;
      return options;
    }
    if (arg == "--version") {
      options.Version = true;
      continue;
    }
    std::string_view dir;
    if (arg == DataDirOption) {
      if (i + 1 >= args.size()) return Refused("--data-dir needs a folder");
      dir = args[++i];
    } else if (arg.starts_with(Concat({DataDirOption, "="}))) {
      // Cuts off the option's 10 characters and the equals sign: "--data-dir=/tmp/x" leaves
      // "/tmp/x".
      dir = arg.substr(DataDirOption.size() + 1);
    } else if (arg.starts_with("-")) {
      return Refused(Concat({"unknown option '", arg, "'"}));
    } else {
      return Refused(Concat({"unexpected argument '", arg, "'"}));
    }
    // Catches "--data-dir=" and an empty argument after the option. The next test relies on it: a
    // folder once stored is not empty, so a filled DataDir means the option was given before.
    if (dir.empty()) return Refused("--data-dir needs a folder");
    if (!options.DataDir.empty()) return Refused("--data-dir is given twice");
    options.DataDir = std::string(dir);
  }
  return options;
}

std::string ProgramUsage() {
  return "usage: pentivo [--data-dir DIR]\n"
         "       pentivo --help | --version\n"
         "\n"
         "Starts the Veltora 'Pentivo' Lottery Analyzer on the user's draws, kept in\n"
         "draws.sqlite in the data folder (~/.local/share/QX/, or under $XDG_DATA_HOME).\n"
         "A second start brings the running program to the front.\n"
         "\n"
         "options:\n"
         "  --data-dir DIR  keep the draws in DIR instead (made when missing)\n"
         "  --help          this text\n"
         "  --version       the program's version\n";
}
