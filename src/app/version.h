#pragma once

#include <string>
#include <string_view>

// The version of CMake's project(), the one every program reports.
extern const char* const ProgramVersion;

// What `PROGRAM --version` prints: "pentivo-data (Veltora 'Pentivo' Lottery Analyzer) 1.0".
std::string VersionLine(std::string_view program);

// Prints VersionLine(program) and a line end on stdout; returns the exit code 0.
int PrintVersion(std::string_view program);
