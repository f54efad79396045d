#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "base/result.h"
#include "report/report_figures.h"
#include "report/report_page.h"
#include "report/ticket_report.h"

// Writing the report into its folder: the folder is made when missing, and every file
// is written whole under a temporary name and then renamed, so a failure (a full disk)
// never leaves a cut file under the real name.

// Makes `dir` if needed and checks that files can be written in it.
Status PrepareReportFolder(const std::filesystem::path& dir);

Status WriteReportFile(const std::filesystem::path& dir, const std::string& name,
                       const std::string& contents);

// The seven CSV files and index.html, the pictures being in place already; with
// `tickets`, also tickets.csv, luck.csv and the page's "Your tickets".
Status WriteReport(const std::filesystem::path& dir, const ReportFigures& figures,
                   std::span<const ReportPicture> pictures, const TicketReport* tickets = nullptr,
                   std::span<const DrawRow> history = {});
