#include "app/report_run.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_screens.h"
#include "app/render_setup.h"
#include "app/startup_history.h"
#include "app/store_location.h"
#include "chance/chance_commands.h"
#include "chance/chance_drawing.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "platform/qt/png_file.h"
#include "report/report_figures.h"
#include "report/report_files.h"
#include "shell/session.h"
#include "stats/backtest.h"
#include "stats/spread_simulation.h"
#include "tickets/ticket_book.h"

namespace {

// One picture of the page: a screen as the renderer draws it, and what to press on it
// afterwards (0: nothing).
struct Shot {
  const char* File;
  const char* Title;
  const char* Screen;
  int Span = 0;
  int Then = 0;
};

const Shot Shots[] = {
    {"main", "Main window", "main"},
    {"frequency", "Frequency Analyzer", "frequency"},
    {"regression", "Regression Analyzer", "regression"},
    {"conjunction", "Conjunction Analyzer", "conjunction"},
    {"overdue", "'OVERDUE' Chart", "overdue"},
    {"chart-date", "Frequency Chart - Select Date", "chart-date"},
    {"chart", "Frequency Chart", "chart"},
    {"patterns", "Patterns", "patterns"},
    {"entry-date", "Enter New or Change Old Data - Select Date", "entry-date"},
    {"entry", "Enter New Data", "entry"},
    {"trend-date", "Archives and Trend Graph - Select Date", "trend-date"},
    {"trend", "Trend Graph", "trend"},
    {"skipping", "Skipping Habit Table", "skipping"},
    {"random", "Random Numbers Generator", "random"},
    {"chance", "Chance Check: the latest 208 draws", "chance"},
    {"chance-all", "Chance Check: the whole history", "chance", 6},
    {"chance-gaps", "Chance Check: gaps", "chance", 0, ChanceCmd::Gaps},
    {"backtest", "Backtest of Rules: most-12", "backtest"},
    {"tickets", "My Tickets", "tickets"},
};

// The random screen's pick is seeded, so that two reports of one history are equal.
constexpr std::uint64_t RandomSeed = 1;

// The screen of `request`, after the shot's command if it has one: its pixels go to
// `files` as `path`.
Status DrawShot(const RenderRequest& request, Session& session, HeadlessWindowSystem& system,
                const Shot& shot, const std::string& path, std::vector<PngFile>& files) {
  TRY_ASSIGN(const Framebuffer* pixels, RenderScreen(request, session, system));
  if (pixels == nullptr) return {};
  if (shot.Then != 0) {
    TMainWindow* top = session.TopWindow();
    top->Command(shot.Then);
    HeadlessHost* host = system.HostOf(*top);
    host->PaintWhole();
    pixels = &host->Surface();
  }
  files.push_back({*pixels, path});
  return {};
}

// Draws the shot and adds its pixels to `files`, to be encoded with the others.
Status Picture(Session& session, HeadlessWindowSystem& system, const Shot& shot,
               const std::string& path, std::vector<PngFile>& files) {
  if (const Status started = session.Start(ProgramScreens()); !started)
    return Fail("the main window could not be made: " + started.Error());
  RenderRequest request;
  request.Screen = shot.Screen;
  request.Out = path;
  if (shot.Span != 0) request.Span = shot.Span;
  if (std::string_view(shot.Screen) == "random") request.Seed = RandomSeed;
  Status drawn = DrawShot(request, session, system, shot, path, files);
  session.Shutdown();
  return drawn;
}

}  // namespace

int RunReport(const std::filesystem::path& dir, const ReportFault& fault,
              const std::filesystem::path& dataFolder) {
  // Its files go through the one writer; a folder among the user's draws or their
  // backups is refused before anything is made.
  if (const Result<std::filesystem::path> place =
          OutputPlace((dir / "index.html").string(), UserStoreFile(dataFolder));
      !place)
    return fault(place.Error());
  if (Status s = PrepareReportFolder(dir); !s) return fault(s.Error());
  HeadlessWindowSystem system;
  SetPlatform(&system);
  StartupStore store(dataFolder);
  Session session;
  if (const Status loaded = store.Load(session); !loaded)
    std::fprintf(stderr, "pentivo-report: %s\n", loaded.Error().c_str());

  const ReportFigures figures =
      ComputeReportFigures(session.Draws.All(), ReportThreads(), session.Lasting<SpreadTails>());
  // Beside most-12, the rule that stands out most, whichever it is.
  std::vector<Shot> shots(std::begin(Shots), std::end(Shots));
  const int strongest = StrongestRule(figures.Rules);
  std::string strongestFile, strongestTitle;
  if (strongest > 0) {
    const std::string name(Rules[static_cast<std::size_t>(strongest)].Name);
    strongestFile = "backtest-" + name;
    strongestTitle = "Backtest of Rules: " + name + ", the smallest p after Holm";
    shots.push_back({strongestFile.c_str(), strongestTitle.c_str(), "backtest", 0,
                     ChanceCmd::RuleFirst + strongest});
  }
  shots.push_back({"draw-tests", "Draw Tests", "draw-tests"});

  int code = 0;
  std::vector<ReportPicture> pictures;
  std::vector<PngFile> files;
  for (const Shot& shot : shots) {
    const std::string file = std::string(shot.File) + ".png";
    if (const Status drawn = Picture(session, system, shot, (dir / file).string(), files); !drawn) {
      code = fault(drawn.Error());
      break;
    }
    pictures.push_back({file, shot.Title});
  }
  // The screens are drawn one after the other (they share the session); their
  // compression, a fifth of the report's time on one core, runs on every core.
  if (code == 0) {
    if (const Status written = WritePngs(files, ReportThreads()); !written)
      code = fault(written.Error());
  }
  if (code == 0) {
    // The tickets of the store the report read its draws from.
    TicketBook& book = session.Tickets();
    Result<std::vector<Ticket>> tickets = book.Tickets();
    Result<PrizeTable> prizes = book.Prizes();
    if (!tickets || !prizes)
      std::fprintf(stderr, "pentivo-report: the tickets cannot be read (%s); they are left out\n",
                   (tickets ? prizes.Error() : tickets.Error()).c_str());
    const TicketReport ticketReport =
        MakeTicketReport(tickets ? *tickets : std::vector<Ticket>{},
                         prizes ? *prizes : PrizeTable{}, session.Draws.All());
    const Status s = WriteReport(dir, figures, pictures, &ticketReport, session.Draws.All());
    if (!s) code = fault(s.Error());
  }
  SetPlatform(nullptr);
  return code;
}
