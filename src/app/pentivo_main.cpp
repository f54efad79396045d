/*
 * Reads the command line and either answers it at once, with an error on stderr, the help text or
 * the version, or hands the chosen data folder to the Qt application, whose result is the exit
 * code.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/program_options.h"
#include "app/qt_application.h"
#include "app/version.h"

int main(int argc, char** argv) {
  // Answered before anything looks for a display, so they work anywhere.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Result<ProgramOptions> options = ParseProgramArgs(args);
  if (!options) {
    std::fprintf(stderr, "%s\n", options.Error().c_str());
    return ProgramUsageFault;
  }
  // Tested before the version, so "--version --help" prints the help.
  if (options->Help) {
    std::fputs(ProgramUsage().c_str(), stdout);
    return 0;
  }
  if (options->Version) return PrintVersion("pentivo");
  return RunQtApplication(argc, argv, options->DataDir);
}
