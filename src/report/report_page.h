#pragma once

#include <span>
#include <string>
#include <vector>

#include "report/report_figures.h"

// The report's one page: every screen as a picture beside it, the chance tables in
// readable form and a short "How to read this". Self-contained HTML (its style inline,
// no scripts, nothing fetched); only the pictures are files of their own. Pure.

struct ReportPicture {
  std::string File;   // beside the page, "chance.png"
  std::string Title;  // "Chance Check"
};

// `extra`: further sections (the player's tickets), before the screens.
std::string ReportPage(const ReportFigures& figures, std::span<const ReportPicture> pictures,
                       const std::string& extra = {});

// `text` with the five characters HTML gives meaning to replaced by their entities.
std::string HtmlEscape(std::string_view text);
