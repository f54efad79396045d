#include "app/version.h"

#include <cstdio>
#include <string>

#include "base/concat.h"

// PENTIVO_VERSION comes from the build, for this file alone, so a new version rebuilds
// nothing else.
const char* const ProgramVersion = PENTIVO_VERSION;

std::string VersionLine(std::string_view program) {
  return Concat({program, " (Veltora 'Pentivo' Lottery Analyzer) ", ProgramVersion});
}

int PrintVersion(std::string_view program) {
  std::puts(VersionLine(program).c_str());
  return 0;
}
