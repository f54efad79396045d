#pragma once

#include <filesystem>
#include <string>

// The whole of pentivo-report after its command line: makes `dir` if needed, loads the
// history the program starts from, draws every screen into it as a PNG and writes the
// page and the CSV files. A fault is handed to `fault` in plain words, whose answer is
// the exit code; 0 when all is written. The draws are those in `dataFolder` (the
// program's --data-dir), or the user's own when it is empty.
using ReportFault = int (*)(const std::string& reason);
int RunReport(const std::filesystem::path& dir, const ReportFault& fault,
              const std::filesystem::path& dataFolder = {});
