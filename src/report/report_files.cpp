/*
 * Checks that a folder can take the report, then writes the tables and the page into it.
 * WriteReport does not call the folder check itself, so PrepareReportFolder belongs before it. The
 * first step that fails ends the work and its Status goes back to the caller.
 */
#include "report/report_files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "report/report_tables.h"
#include "store/data_files.h"

namespace fs = std::filesystem;

Status PrepareReportFolder(const fs::path& dir) {
  std::error_code ec;
  // The error_code overloads report failures without throwing. A folder that exists already goes
  // on to create_directories, which accepts it.
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
    return Fail(dir.string() + " is not a folder");
  fs::create_directories(dir, ec);
  if (ec) return Fail("cannot make the folder " + dir.string() + ": " + ec.message());
  // A probe file: permissions alone do not tell (read-only mounts, quotas).
  const fs::path probe = dir / ".pentivo-report-probe";
  {
    // The inner block closes the stream before the probe is removed; some systems refuse to delete
    // an open file.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("cannot write in the folder " + dir.string());
  }
  fs::remove(probe, ec);
  return {};
}

Status WriteReportFile(const fs::path& dir, const std::string& name, const std::string& contents) {
  // The one durable writer of outputs: every write checked, synced, renamed whole.
  return WriteFileDurably(dir / name, contents);
}

Status WriteReport(const fs::path& dir, const ReportFigures& figures,
                   std::span<const ReportPicture> pictures, const TicketReport* tickets,
                   std::span<const DrawRow> history) {
  // ReportPage names these seven files in its opening paragraph, so a change here needs one there.
  const std::pair<const char*, std::string (*)(const ReportFigures&)> tables[] = {
      {"chance.csv", ChanceCsv},
      {"summary.csv", SummaryCsv},
      {"pairs.csv", PairsCsv},
      {"gaps.csv", GapsCsv},
      {"backtest.csv", BacktestCsv},
      {"draw_tests.csv", DrawTestsCsv},
      {"changepoint.csv", ChangePointCsv},
  };
  // Tables written before a failure stay in the folder.
  for (const auto& [name, make] : tables)
    if (Status s = WriteReportFile(dir, name, make(figures)); !s) return s;
  std::string extra;
  if (tickets != nullptr) {
    if (Status s = WriteReportFile(dir, "tickets.csv", TicketsCsv(*tickets, history)); !s) return s;
    if (Status s = WriteReportFile(dir, "luck.csv", LuckCsv(*tickets)); !s) return s;
    extra = TicketsSection(*tickets, history);
  }
  // The page goes last, so a failed table returns before a page that refers to it is written.
  return WriteReportFile(dir, "index.html", ReportPage(figures, pictures, extra));
}
