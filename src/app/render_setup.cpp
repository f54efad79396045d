/*
 * Turns command-line words into a RenderRequest and then drives a session to the state it
 * describes. Parsing checks only the form of the arguments, since the ranges depend on the chosen
 * screen and the number of draws. RenderScreen looks the screen up, checks every option against
 * it, opens it through its chain of parents, sends the commands for the remaining options and
 * paints. All checks come before the first change, so a refused request leaves the session as it
 * was. The table of screens feeds the lookup, the usage text and the opening alike.
 */
#include "app/render_setup.h"

#include <charconv>

#include "app/program_screens.h"
#include "base/concat.h"
#include "chance/chance_commands.h"
#include "dates/date_selection.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "shell/session.h"
#include "stats/backtest.h"

namespace {

enum class DrawRange {
  None,
  Archive,  // any draw of the history
  Entry,    // the latest 208 draws and the next one
};

// A screen the renderer can draw: the main window, or a row of the table of screens.
struct ScreenSetup {
  // Views the caller's text when a table row matched, so the request must outlive the setup.
  std::string_view Name;
  const ScreenRow* Row;  // nullptr: the main window
};

constexpr std::string_view MainName = "main";

ScreenSetup FindSetup(std::string_view name) {
  if (name == MainName) return {MainName, nullptr};
  for (const ScreenRow& row : ProgramScreens())
    if (row.Render.Name == name) return {name, &row};
  // An empty Name is the only sign of an unknown screen: Row is null for the main window too, so
  // callers must test Name first.
  return {};
}

// The chosen draw a screen takes follows the navigation of its date screen.
DrawRange DrawRangeOf(const ScreenRow* row) {
  // The nearest row with navigation decides, the screen's own row included. For the main window
  // the loop never runs and the result is None, which makes --draw refused there.
  for (; row != nullptr; row = FindScreen(ProgramScreens(), row->Parent)) {
    switch (row->Navigate) {
      case Navigation::Archive:
        return DrawRange::Archive;
      case Navigation::Entry:
        return DrawRange::Entry;
      case Navigation::None:
        break;
    }
  }
  return DrawRange::None;
}

template <typename T>
Status ParseWhole(std::string_view option, std::string_view text, std::optional<T>& value) {
  T v{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be used up: "12x" stops at the x, leaving ptr short of end, and a number
  // too large for T sets ec. Only a full match reaches `value`, so a failed parse leaves it unset.
  if (ec != std::errc{} || ptr != end || text.empty())
    return Fail(std::string(option) + " needs a whole number, not '" + std::string(text) + "'");
  value = v;
  return {};
}

std::string Quoted(std::string_view name) {
  return Concat({"'", name, "'"});
}

// The index of the backtest's rule `name`, or -1.
int RuleNamed(std::string_view name) {
  // RenderScreen adds this index to the first rule command, so the order of Rules must stay the
  // order of those commands.
  for (std::size_t r = 0; r < RuleCount; ++r)
    if (Rules[r].Name == name) return static_cast<int>(r);
  return -1;
}

std::string RuleNames() {
  std::string names;
  for (const Rule& r : Rules) names += (names.empty() ? "" : ", ") + std::string(r.Name);
  return names;
}

Failure NotTaken(std::string_view option, const ScreenSetup& s) {
  return Fail(std::string(option) + " does not apply to screen " + Quoted(s.Name));
}

// Checks every option against what the screen takes and the history allows.
Status CheckOptions(const RenderRequest& r, const ScreenSetup& s, int drawCount) {
  // The main window has no row, so default options stand in for what it takes.
  const RenderOptions takes = s.Row != nullptr ? s.Row->Render : RenderOptions{};
  const DrawRange draws = DrawRangeOf(s.Row);
  if (r.Number && !takes.Number) return NotTaken("--number", s);
  if (r.Number && (*r.Number < 1 || *r.Number > 35)) return Fail("--number must be 1 to 35");
  if (r.Span) {
    if (takes.Span == SpanControl::None) return NotTaken("--span", s);
    // Code 6 exists only where the span is chosen from a menu; a screen with span buttons refuses
    // it.
    const int last = takes.Span == SpanControl::Buttons ? 5 : 6;
    if (*r.Span < 1 || *r.Span > last)
      return Fail("--span must be 1 to " + std::to_string(last) + " on screen " + Quoted(s.Name));
  }
  // With RecentSpan at 208 and 1000 draws, an Entry screen takes 792 to 1000, where 1000 is the
  // draw still to come; an Archive screen takes 0 to 999. An empty history gives Archive the range
  // 0 to -1, so every --draw is refused.
  const int firstDraw = draws == DrawRange::Entry ? drawCount - RecentSpan : 0;
  const int lastDraw = draws == DrawRange::Entry ? drawCount : drawCount - 1;
  if (r.Draw) {
    if (draws == DrawRange::None) return NotTaken("--draw", s);
    if (*r.Draw < firstDraw || *r.Draw > lastDraw)
      return Fail("--draw must be " + std::to_string(firstDraw) + " to " +
                  std::to_string(lastDraw) + " on screen " + Quoted(s.Name));
  }
  if (r.Seed && !takes.Seed) return NotTaken("--seed", s);
  // Empty means not given: the parser refuses an empty name for --rule and --page, so the two
  // cases cannot be confused.
  if (!r.Rule.empty()) {
    if (!takes.Rule) return NotTaken("--rule", s);
    if (RuleNamed(r.Rule) < 0) return Fail("--rule must name a rule: " + RuleNames());
  }
  if (!r.Page.empty()) {
    if (!takes.Page) return NotTaken("--page", s);
    if (r.Page != "counts" && r.Page != "gaps") return Fail("--page must be counts or gaps");
  }
  return {};
}

}  // namespace

Result<RenderRequest> ParseRenderArgs(std::span<const std::string_view> args) {
  RenderRequest request;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Help and version end the parse at once, so a missing screen or --out is not reported with
    // them; a fault in an earlier argument still is.
    if (arg == "--help" || arg == "-h") {
      request.Help = true;
      return request;
    }
    if (arg == "--version") {
      request.Version = true;
      return request;
    }
    if (!arg.starts_with("--")) {
      positional.push_back(arg);
      continue;
    }
    std::string_view option = arg;
    std::string_view value;
    // Only the first '=' splits, so a file name given to --out may contain others. Without '=',
    // the listed options take the next argument as it stands. An option that takes a value must be
    // in that list as well as in the chain below, or its separate value would be read as a screen
    // name.
    if (const auto eq = arg.find('='); eq != std::string_view::npos) {
      option = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    } else if (option == "--number" || option == "--span" || option == "--draw" ||
               option == "--seed" || option == "--out" || option == "--rule" ||
               option == "--page") {
      if (i + 1 >= args.size()) return Fail(std::string(option) + " needs a value");
      value = args[++i];
    }
    if (option == "--number") {
      TRY(ParseWhole(option, value, request.Number));
    } else if (option == "--span") {
      TRY(ParseWhole(option, value, request.Span));
    } else if (option == "--draw") {
      TRY(ParseWhole(option, value, request.Draw));
    } else if (option == "--seed") {
      TRY(ParseWhole(option, value, request.Seed));
    } else if (option == "--rule" || option == "--page") {
      if (value.empty()) return Fail(std::string(option) + " needs a name");
      (option == "--rule" ? request.Rule : request.Page) = std::string(value);
    } else if (option == "--out") {
      if (value.empty()) return Fail("--out needs a file name");
      request.Out = std::string(value);
    } else if (option == "--follow" && value.empty()) {
      // --follow with a value falls through to the unknown-option failure.
      request.Follow = true;
    } else {
      return Fail("unknown option " + Quoted(option) + " (see --help)");
    }
  }
  if (positional.empty()) return Fail("no screen named (see --help)");
  request.Screen = std::string(positional[0]);
  // "dialog About extra" wants two words, so positional[2], "extra", is the one reported. The
  // check for a missing dialog name must come before positional[1] is read.
  const std::size_t wanted = request.Screen == "dialog" ? 2 : 1;
  if (request.Screen == "dialog" && positional.size() < 2)
    return Fail("dialog needs a dialog name");
  if (positional.size() > wanted) return Fail("unexpected argument " + Quoted(positional[wanted]));
  if (wanted == 2) request.Dialog = std::string(positional[1]);
  if (request.Out.empty()) return Fail("--out FILE.png is missing");
  return request;
}

std::string RenderUsage() {
  std::string text =
      "usage: pentivo-render SCREEN [--number N] [--span CODE] [--draw INDEX] [--seed S]\n"
      "                      [--rule NAME] [--page NAME] --out FILE.png\n"
      "       pentivo-render dialog NAME --out FILE.png\n"
      "\n"
      "Draws the 640 x 440 client area of one screen, as the program paints it, to a PNG\n"
      "file, from the history the program starts from. No display is needed.\n"
      "\n"
      "screens:";
  text += Concat({" ", MainName});
  for (const ScreenRow& row : ProgramScreens()) text += Concat({" ", row.Render.Name});
  // The ranges and screen names in this part are written by hand; a change to the limits in
  // CheckOptions or to what a row takes must be repeated here.
  text +=
      "\n"
      "\n"
      "options:\n"
      "  --number N    tested number 1 to 35 (regression, conjunction, patterns, skipping,\n"
      "                trend)\n"
      "  --span CODE   span of draws: 1 to 5 (frequency, conjunction), 1 to 6 (skipping,\n"
      "                chance; 6 is the whole history)\n"
      "  --draw INDEX  chosen draw: any draw index (chart-date, trend-date, chart, trend),\n"
      "                one of the latest 208 or the next one (entry-date, entry)\n"
      "  --seed S      seed of the random pick (random)\n"
      "  --rule NAME   the rule shown (backtest): most-12 ... overdue-rating\n"
      "  --page NAME   the page shown (chance): counts or gaps\n"
      "  --out FILE    the PNG file to write\n"
      "  --follow      write through --out when it is a symbolic link\n"
      "  --help        this text\n"
      "  --version     the program's version\n"
      "\n"
      "dialog NAME draws a dialog resource (\"About\", \"DIALOG_1\" ...).\n";
  return text;
}

namespace {

// Opens the screen of `row` as a user would: its opener first, then the command that
// opens it from there. The chosen draw is set on the date screen, before anything
// opened from it reads it.
bool OpenForRender(Session& session, const ScreenRow& row, const RenderRequest& request) {
  // The recursion ends at a screen opened straight from the main window; a failure anywhere in the
  // chain stops the rest.
  if (row.Parent != Screen::Main) {
    const ScreenRow* opener = session.FindScreen(row.Parent);
    if (opener == nullptr || !OpenForRender(session, *opener, request)) return false;
  }
  session.TopWindow()->Command(row.Opener);
  // The session's state shows whether the command really opened the screen; without this test,
  // later commands would go to the wrong window.
  if (session.State() != row.State) return false;
  if (request.Draw && row.Navigate != Navigation::None) {
    DateChoice& choice = session.Chosen.Date;
    choice.Selected = *request.Draw;
    // The row is counted back from the row of the next draw: with EntryCount 1000, draw 1000 gets
    // NextDrawRow and draw 998 gets NextDrawRow - 2. Selected and Row must name the same draw.
    if (row.Navigate == Navigation::Entry)
      choice.Row = *request.Draw - choice.EntryCount + NextDrawRow;
  }
  return true;
}

}  // namespace

Result<const Framebuffer*> RenderScreen(const RenderRequest& request, Session& session,
                                        HeadlessWindowSystem& system) {
  const ScreenSetup setup = FindSetup(request.Screen);
  if (setup.Name.empty()) return Fail("unknown screen " + Quoted(request.Screen) + " (see --help)");
  TRY(CheckOptions(request, setup, session.Draws.Count()));
  if (session.MainWindow() == nullptr) return Fail("the main window could not be made");

  // Replaced before any screen opens, so a screen that reads the pick while opening finds the
  // seeded one.
  if (request.Seed) session.Pick = RandomPickFrom(*request.Seed);
  if (setup.Row != nullptr && !OpenForRender(session, *setup.Row, request))
    return Fail("screen " + Quoted(setup.Name) + " could not be opened");
  // Fetched only after opening, so the commands below reach the requested screen and not its
  // opener.
  TMainWindow* top = session.TopWindow();
  const RenderOptions takes = setup.Row != nullptr ? setup.Row->Render : RenderOptions{};
  // Numbers count from 1, so 1 sends the first command itself and 7 sends NumberToTestFirst + 6.
  // The range check in CheckOptions keeps the sum from running into other commands.
  if (request.Number) top->Command(Cmd::NumberToTestFirst - 1 + *request.Number);
  if (request.Span) {
    if (takes.Span == SpanControl::Buttons) top->Command(Cmd::SpanButtonFirst - 1 + *request.Span);
    if (takes.Span == SpanControl::Menu) top->Command(Cmd::DrawsToTestFirst - 1 + *request.Span);
  }
  // Rule indexes count from 0, so nothing is subtracted here; CheckOptions has already excluded
  // -1.
  if (!request.Rule.empty()) top->Command(ChanceCmd::RuleFirst + RuleNamed(request.Rule));
  // "counts" sends no command, just like no page at all: the screen stays on the page it opened
  // with.
  if (request.Page == "gaps") top->Command(ChanceCmd::Gaps);
  HeadlessHost* host = system.HostOf(*top);
  host->PaintWhole();
  // Points into the host's own surface, not a copy: the caller must use the pixels while the
  // window and its system still exist.
  return static_cast<const Framebuffer*>(&host->Surface());
}
