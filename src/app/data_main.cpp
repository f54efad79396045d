// pentivo-data: export and import of the user's draws beside the program, which
// itself takes no command line. Runs without a display.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/store_location.h"
#include "app/version.h"
#include "model/delivered_history.h"
#include "platform/qt/instance_lock.h"
#include "store/csv_history.h"
#include "store/history_store.h"

namespace {

constexpr const char* Usage =
    "usage: pentivo-data export FILE.csv   write the history as CSV\n"
    "       pentivo-data import FILE.csv   replace the history from a CSV file\n"
    "       pentivo-data --help            show this text\n"
    "       pentivo-data --version         show the version\n"
    "\n"
    "export writes the header draw,date,n1,n2,n3,n4,n5 and one line per draw with its\n"
    "date as YYYY-MM-DD. import reads that form or plain lines of five numbers; every\n"
    "line is checked first, and nothing changes unless all of them are good.\n"
    "Neither runs while the program is open.\n";

int Fail(const std::string& reason) {
  std::cerr << "pentivo-data: " << reason << '\n';
  return 2;
}

// Written beside the target and renamed, so a full disk never leaves half a file.
std::string WriteWhole(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + path;
    out << text;
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      return "cannot write " + path + " (is the disk full?)";
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return "cannot write " + path;
  }
  return {};
}

int Export(const std::string& path) {
  const auto file = UserStoreFile();
  const LoadResult stored = ReadStore(file);
  if (stored.Status == LoadStatus::Damaged)
    return Fail("cannot read " + file.string() + ": " + stored.Problem);
  const std::vector<DrawRow>& rows =
      stored.Status == LoadStatus::Loaded ? stored.Rows : DeliveredHistory();
  const std::string problem = WriteWhole(path, FormatHistoryCsv(rows, IsoDateOfDraw));
  return problem.empty() ? 0 : Fail(problem);
}

int Import(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot read " + path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const CsvParseResult parsed = ParseHistoryCsv(text, IsoDateOfDraw);
  if (!parsed.Ok()) return Fail(path + ": " + parsed.Error + "; nothing was changed");
  HistoryStore store(UserStoreFile());
  const LoadResult current = store.Load();
  if (current.Status == LoadStatus::Damaged)
    return Fail("the store " + store.File().string() + " cannot be read (" + current.Problem +
                "); move it away first, nothing was changed");
  const std::string problem = store.ReplaceAll(parsed.Rows);
  return problem.empty() ? 0 : Fail(problem + "; nothing was changed");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << Usage;
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--version") return PrintVersion("pentivo-data");
  if (argc != 3) return Fail("expected export FILE or import FILE (see --help)");
  const std::string command = argv[1];
  if (command != "export" && command != "import")
    return Fail("unknown command '" + command + "' (see --help)");
  InstanceLock lock;
  switch (lock.AcquireForUser()) {
    case InstanceLock::Status::Acquired:
      break;
    case InstanceLock::Status::HeldByOther:
      return Fail("the program is running; close it first");
    case InstanceLock::Status::Failed:
      return Fail(lock.Error());
  }
  return command == "export" ? Export(argv[2]) : Import(argv[2]);
}
