#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/report_run.h"
#include "app/version.h"

// pentivo-report --out DIR: the chance figures of the history the program starts from,
// as one page with every screen beside it and five CSV files, without a display.
namespace {

constexpr int UsageFault = 2;

constexpr const char* Usage =
    "usage: pentivo-report --out DIR [--data-dir FOLDER]\n"
    "       pentivo-report --version\n"
    "\n"
    "Writes DIR/index.html, a page with every screen of the program as a PNG beside it,\n"
    "the chance tables and how to read them, and DIR/chance.csv, summary.csv, pairs.csv,\n"
    "gaps.csv and backtest.csv, from the history the program starts from. DIR is made\n"
    "when missing. No display is needed. --data-dir reads the draws kept in FOLDER\n"
    "instead of the user's own data folder.\n";

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "pentivo-report: %s\n", reason.c_str());
  return UsageFault;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::filesystem::path dataFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (arg == "--version") return PrintVersion("pentivo-report");
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg.starts_with("--out=")) {
      out = std::string(arg.substr(6));
    } else if (arg == "--data-dir" && i + 1 < argc) {
      // The program's "Write Report..." passes the folder it runs on.
      dataFolder = argv[++i];
    } else {
      return Refuse("unexpected argument '" + std::string(arg) + "' (see --help)");
    }
  }
  if (out.empty()) return Refuse("--out DIR is missing (see --help)");
  return RunReport(std::filesystem::path(out), Refuse, dataFolder);
}
