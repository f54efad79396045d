#pragma once

#include <string>
#include <string_view>

// The version of CMake's project(), the one every program reports.
extern const char* const ProgramVersion;

// What `PROGRAM --version` prints: "pentivo-data (Veltora 'Pentivo' Lottery Analyzer) 1.0".
std::string VersionLine(std::string_view program);

// Whether the first argument is --version. The program itself reads nothing else
// from its command line, so anything after it is ignored as every other argument is.
bool AsksForVersion(int argc, char** argv);

// Prints VersionLine(program) and a line end on stdout; returns the exit code 0.
int PrintVersion(std::string_view program);
