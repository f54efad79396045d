/*
 * Shows the player's tickets on two pages, a list with the chosen ticket's details and a page of
 * totals, each checked against the draw history. Reload fills the stored tickets and prizes that
 * painting, keys and commands work on, while the draws are read from Draws() at each use. Reload
 * also requests the luck figures from a worker under a key made from their inputs; FigureReady
 * later fetches them by that key. Keys and commands end in the same few methods, Show, Choose and
 * StartChange among them, so both ways of working the screen behave alike.
 */
#include "play/my_tickets_screen.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "platform/window/window_system.h"
#include "play/play_commands.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "shell/worker_figures.h"
#include "tickets/patterns.h"
#include "tickets/ticket_book.h"
#include "tickets/ticket_check.h"

namespace {

// The luck figures of the latest tickets, kept by the session for the whole run: a
// screen closed while they are computed neither waits for the worker nor loses them.
struct LuckMemo : WorkerMemo<LuckFigures> {};

constexpr int TextX = 12;
constexpr int HeadingY = 8;
constexpr int FirstLineY = 30;
constexpr int LineStep = 16;
constexpr int ListRows = 12;    // tickets shown at once, around the chosen one
constexpr int DetailY = 236;    // the chosen ticket's lines
constexpr int LinesShown = 22;  // lines that fit above the buttons
// Left and Right are client positions, used by both the red frame and the double-click test;
// Bottom is an offset that Paint adds to the y of the chosen row.
constexpr Rect ChosenMark{6, 0, 633, 16};
// The small 5 x 7 grid of the chosen ticket, beside its lines: its numbers framed in
// red, the latest played draw's numbers in blue.
constexpr int MiniLeft = 478;
constexpr int MiniTop = 240;
constexpr int MiniCellX = 30;
constexpr int MiniCellY = 20;
constexpr int MiniTextX = 7;
constexpr int MiniTextY = 2;
constexpr int ButtonTop = 395;
constexpr int ButtonHeight = 40;

const std::vector<ButtonSpec>& Buttons() {
  // Built on the first call and kept for the run, so each screen made later copies the same row.
  static const std::vector<ButtonSpec> row = [] {
    const std::pair<int, const char*> buttons[] = {{PlayCmd::ShowTickets, "Tickets"},
                                                   {PlayCmd::ShowTotals, "Totals"},
                                                   {PlayCmd::PreviousTicket, "Previous"},
                                                   {PlayCmd::NextTicket, "Next"},
                                                   {Cmd::OpenSecondLevel, "New Ticket"},
                                                   {PlayCmd::RemoveTicket, "Remove"},
                                                   {Cmd::ExitScreen, "Exit"}};
    std::vector<ButtonSpec> out;
    int x = 7;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
      // The last button takes up the remainder: six buttons of 89 from x = 7 end at 541, which
      // leaves 632 - 541 = 91 for it.
      const int width = i + 1 == std::size(buttons) ? 632 - x : 89;
      out.push_back({buttons[i].first, buttons[i].second, x, ButtonTop, width, ButtonHeight});
      x += width;
    }
    return out;
  }();
  return row;
}

std::string NumbersText(const Ticket& t) {
  std::string out;
  for (const std::uint8_t n : t.Numbers) out += (out.empty() ? "" : " ") + FormatNumber(n, 2);
  return out;
}

std::string PatternsText(const Ticket& t, const DrawHistory& draws) {
  std::optional<DrawRow> latest;
  // back() needs at least one draw; with an empty history `latest` stays unset and PatternsOf is
  // told so.
  if (draws.Count() > 0) latest = draws.All().back();
  std::string out;
  for (const Pattern p : PatternsOf(t.Numbers, latest))
    out += (out.empty() ? "" : ", ") + std::string(PatternName(p));
  return out;
}

std::string CountText(double x) {
  // Small expected counts keep a second decimal, where it still tells something: 3.46, but 12.3.
  return FormatFixed(x, x < 10 ? 2 : 1);
}

// The pixels a line may take inside the frame.
constexpr int LineWidth = 612;

// Lines that fit LineWidth in the screen font, broken at blanks.
std::vector<std::string> Wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a further blank, find returns npos and min turns it into the text's end; `at` then
    // lands past the end and the loop stops after this word.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    // An empty line is never broken, so a single word wider than `width` gets a line of its own
    // and runs over instead of looping forever.
    if (!line.empty() && ScreenFont::TextWidth(line + " " + word) > width) {
      lines.push_back(line);
      line.clear();
    }
    // Two blanks in a row give an empty word, which still adds its blank inside a line, so column
    // gaps survive; at the start of a line they vanish.
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// `text` cut to fit LineWidth, with "..." where it was cut.
std::string Fitted(std::string text, int width = LineWidth) {
  if (ScreenFont::TextWidth(text) <= width) return text;
  while (!text.empty() && ScreenFont::TextWidth(text + "...") > width) text.pop_back();
  // If not even the dots fit, the text has been emptied and the dots alone are returned.
  return text + "...";
}

// The screen whose OnCommand runs the handler.
TMyTicketsScreen* Screen(TMainWindow& w) {
  // The cast is unchecked. It holds because OnCommand hands its own object to the handlers; a call
  // with another kind of window would be undefined.
  return static_cast<TMyTicketsScreen*>(&w);
}

// The screen's own commands First..Last run Handler.
struct OwnCommand {
  // Both ends belong to the range; a single command gives its id twice.
  int First;
  int Last;
  void (*Handler)(TMainWindow& w, int id);
};

}  // namespace

TMyTicketsScreen::TMyTicketsScreen(TMainWindow* parent) : TMainWindow(parent) {
  // The qualifiers are needed: inside the class, plain Buttons names the inherited member, which
  // hides the function of this file.
  TWindow::Buttons = ::Buttons();
  Reload();
}

// A failed read does not keep the old data: the list or the prize table becomes empty, and
// problem_ holds the reason, which Paint and ScreenText show in place of either page.
void TMyTicketsScreen::Reload() {
  problem_.clear();
  TicketBook& book = Shared().Tickets();
  Result<std::vector<Ticket>> tickets = book.Tickets();
  Result<PrizeTable> prizes = book.Prizes();
  tickets_ = tickets ? *tickets : std::vector<Ticket>{};
  prizes_ = prizes ? *prizes : PrizeTable{};
  if (!tickets) problem_ = tickets.Error();
  // Checked last, so when both reads fail the message about the prizes is the one shown.
  if (!prizes) problem_ = prizes.Error();
  // Keeps the choice on a row that exists: with index 2 chosen and two tickets left it becomes 1.
  // The inner max keeps the upper bound at 0 for an empty list, as std::clamp requires bounds in
  // order.
  chosen_ = std::clamp(chosen_, 0, std::max(0, static_cast<int>(tickets_.size()) - 1));
  // What the figures depend on, folded into one key (FNV-1a).
  std::uint64_t key = 1469598103934665603ULL;
  // Xor comes before the multiplication, so the order of the values matters too; the product wraps
  // modulo 2^64, which is defined for unsigned numbers.
  const auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 1099511628211ULL; };
  // Whatever ComputeLuck comes to depend on must be mixed in as well, or figures of the old inputs
  // would be found under an unchanged key.
  mix(Draws().Version());
  mix(Draws().All().size());
  for (const Ticket& t : tickets_) {
    mix(static_cast<std::uint64_t>(t.Id));
    mix(NumberMask(t.Numbers));
    mix(static_cast<std::uint64_t>(t.FirstDraw));
    mix(static_cast<std::uint64_t>(t.Draws));
    mix(static_cast<std::uint64_t>(t.Price));
  }
  for (const Cents p : prizes_.Prize) mix(static_cast<std::uint64_t>(p));
  luckVersion_ = key;
  const std::span<const DrawRow> all = Draws().All();
  // The job owns copies of the tickets, prizes and draws, because it may still run after this
  // screen is gone; it must not capture `this` or the span. A null result means the figures are
  // still being computed.
  luck_ = FigureOnWorker<LuckFigures>(Shared(), Shared().Lasting<LuckMemo>(), luckVersion_,
                                      [tickets = tickets_, prizes = prizes_,
                                       history = std::vector<DrawRow>(all.begin(), all.end())] {
                                        return ComputeLuck(tickets, history, prizes);
                                      });
  RepaintScreen();
}

// Asks with the key of the last Reload, so figures finished for an earlier list are not taken for
// the present one. The list page does not use them and is left unpainted.
void TMyTicketsScreen::FigureReady() {
  luck_ = Shared().Lasting<LuckMemo>().Find(
      luckVersion_, [] { return LuckFigures{}; }, [] {});
  if (luck_ != nullptr && page_ == Page::Totals) RepaintScreen();
}

void TMyTicketsScreen::Show(Page page) {
  page_ = page;
  RepaintScreen();
}

// Clamps instead of refusing, so callers may pass chosen_ - 1 or chosen_ + 1 unchecked: Up on the
// first ticket asks for -1 and gets 0. It also turns to the list page, so stepping from the totals
// shows the ticket stepped to. An empty list returns first, as it has no valid index to clamp to.
void TMyTicketsScreen::Choose(int index) {
  if (tickets_.empty()) return;
  chosen_ = std::clamp(index, 0, static_cast<int>(tickets_.size()) - 1);
  page_ = Page::Tickets;
  RepaintScreen();
}

void TMyTicketsScreen::RemoveChosen() {
  if (tickets_.empty()) return;
  // A reference into tickets_, which Reload replaces; it must not be used after that call.
  const Ticket& t = tickets_[static_cast<std::size_t>(chosen_)];
  if (Status removed = Shared().Tickets().Remove(t.Id); !removed) {
    Platform().ShowMessage(this, Caption, removed.Error());
    return;
  }
  // chosen_ keeps its index, so the ticket that followed the removed one becomes chosen, or the
  // new last one if the last was removed.
  Reload();
}

void TMyTicketsScreen::StartChange() {
  if (tickets_.empty()) return;
  // The entry reads it as it is made; cleared at once, so a "New Ticket" after this
  // starts empty whether the entry opened or not.
  Shared().TicketToChange = tickets_[static_cast<std::size_t>(chosen_)];
  // The same command as the "New Ticket" button; the filled TicketToChange is what makes it a
  // change.
  TMainWindow::Command(Cmd::OpenSecondLevel);
  Shared().TicketToChange.reset();
}

void TMyTicketsScreen::OnTopAgain() {
  // The old ids must be collected before Reload overwrites tickets_. With 4 and 7 before and 4, 7,
  // 9 after, the search from the end meets 9 first and chooses index 2.
  std::vector<std::int64_t> before;
  for (const Ticket& t : tickets_) before.push_back(t.Id);
  Reload();
  // The book gives new tickets the highest ids, last: the last id not listed before
  // is the ticket just saved. Left without saving, nothing is new and the choice stays.
  for (int k = static_cast<int>(tickets_.size()) - 1; k >= 0; --k) {
    if (std::find(before.begin(), before.end(), tickets_[static_cast<std::size_t>(k)].Id) ==
        before.end()) {
      Choose(k);
      break;
    }
  }
}

std::vector<std::string> TMyTicketsScreen::TicketLines() const {
  std::vector<std::string> lines;
  if (tickets_.empty()) {
    lines.push_back("No tickets yet: \"New Ticket\" enters one on the number grid.");
    return lines;
  }
  const int count = static_cast<int>(tickets_.size());
  // Centres the choice but keeps the rows full at the end. With 20 tickets, chosen_ 10 gives 10 -
  // 6 = 4 and rows 4..15; chosen_ 18 gives 12, clamped to 8, and rows 8..19. Paint and
  // LButtonDoubleClick repeat this formula and must change with it, or frame and click would hit
  // another ticket.
  const int first = std::clamp(chosen_ - ListRows / 2, 0, std::max(0, count - ListRows));
  for (int i = first; i < std::min(count, first + ListRows); ++i) {
    const Ticket& t = tickets_[static_cast<std::size_t>(i)];
    const TicketRecord r = RecordOf(t, Draws().All(), prizes_);
    // The range shown includes its last draw: FirstDraw 100 with 5 Draws reads "100-104". A
    // negative BestMatch stands for no result and shows as "-".
    std::string line = "#" + std::to_string(t.Id) + "  " + NumbersText(t) + "  draws " +
                       std::to_string(t.FirstDraw) + "-" +
                       std::to_string(t.FirstDraw + t.Draws - 1) + "  played " +
                       std::to_string(r.Played) + "  best " +
                       (r.BestMatch < 0 ? std::string("-") : std::to_string(r.BestMatch));
    const std::string patterns = PatternsText(t, Draws());
    if (!patterns.empty()) line += "  (" + patterns + ")";
    lines.push_back(Fitted(line));
  }
  return lines;
}

std::vector<std::string> TMyTicketsScreen::TotalsLines(bool wrap) const {
  std::vector<std::string> lines;
  // Null until the worker has delivered; one placeholder line stands in, and FigureReady repaints
  // the page.
  if (luck_ == nullptr) {
    lines.push_back(std::string("Ticket-draws played, spent, won and the exact band: ") +
                    ComputingText);
    return lines;
  }
  const LuckFigures& f = *luck_;
  lines.push_back("Ticket-draws played: " + std::to_string(f.Played) +
                  "    Spent: " + MoneyText(f.Spent, true) + "    Won: " +
                  (prizes_.Set ? MoneyText(f.Won, true) : std::string("no prizes are set")));
  lines.push_back("Matches      won    expected");
  // The arrays are indexed by the number of matches itself; tickets with 0 or 1 match get no line
  // here.
  for (int k = 5; k >= 2; --k) {
    const auto at = static_cast<std::size_t>(k);
    std::string line = "   " + std::to_string(k) + "      " + FormatNumber(f.Tiers[at], 6) +
                       "    " + CountText(f.ExpectedTiers[at]);
    if (prizes_.Set) line += "    at " + MoneyText(prizes_.Prize[at], true);
    lines.push_back(line);
  }
  // Ends here without prizes, as the winnings, the band and the luck sentence below all compare
  // amounts of money.
  if (!prizes_.Set) {
    lines.push_back("No prizes are set, so only matches are shown: \"Prize Table\" in the");
    lines.push_back("\"Play\" menu sets them.");
    return lines;
  }
  // Expected is a fraction of cents and is rounded to whole ones for MoneyText: 1234.5 becomes
  // 1235.
  lines.push_back("Expected winnings " + MoneyText(std::llround(f.Expected), true) +
                  "; 95 % of fair outcomes lie from " + MoneyText(f.BandLow, true) + " to " +
                  MoneyText(f.BandHigh, true) + " (exact)");
  if (f.Played > 0) {
    const std::string sentence = LuckSentence(f) + ".";
    if (!wrap) lines.push_back(sentence);
    if (wrap)
      for (const std::string& l : Wrapped(sentence, LineWidth)) lines.push_back(l);
  }
  return lines;
}

void TMyTicketsScreen::Paint(DeviceContext& dc) {
  // Texts are drawn opaque, so their background must equal WindowBackground, or each would show as
  // a box.
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenBox(dc, Palette::Red);
  dc.SetTextColor(Palette::DarkRed);
  const std::string heading = page_ == Page::Tickets
                                  ? "My Tickets: " + std::to_string(tickets_.size()) +
                                        (tickets_.size() == 1 ? " ticket" : " tickets")
                                  : "My Tickets: what they cost, won and were worth";
  dc.TextOut(TextX, HeadingY, heading);
  // Comes before the page is looked at: after a failed read the lists are empty and either page
  // would present that as fact.
  if (!problem_.empty()) {
    dc.SetTextColor(Palette::Red);
    int y = FirstLineY;
    for (const std::string& l : Wrapped(problem_, LineWidth)) {
      dc.TextOut(TextX, y, l);
      y += LineStep;
    }
    return;
  }
  if (page_ == Page::Totals) {
    dc.SetTextColor(Palette::DarkBlue);
    int y = FirstLineY;
    for (const std::string& l : TotalsLines(true)) {
      dc.TextOut(TextX, y, l);
      y += LineStep;
    }
    y += LineStep / 2;
    dc.SetTextColor(Palette::DarkGreen);
    for (const std::string& l :
         Wrapped("Every ticket has the same chance to win. Where prizes are shared among "
                 "winners, a ticket few others choose is shared with fewer, a finding of "
                 "player-choice studies of other lotteries; no weight or figure is claimed "
                 "for this game.",
                 LineWidth)) {
      // The last line may start at 30 + 16 * 22 = 382; the rest is dropped, as the buttons begin
      // at 395.
      if (y > FirstLineY + LineStep * LinesShown) break;
      dc.TextOut(TextX, y, l);
      y += LineStep;
    }
    return;
  }
  const std::vector<std::string> lines = TicketLines();
  const int count = static_cast<int>(tickets_.size());
  const int first = std::clamp(chosen_ - ListRows / 2, 0, std::max(0, count - ListRows));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = FirstLineY + LineStep * static_cast<int>(i);
    // The count test matters for the empty list: its only line is the hint, and 0 + 0 would equal
    // chosen_ and colour it as a ticket.
    const bool chosen = count > 0 && first + static_cast<int>(i) == chosen_;
    dc.SetTextColor(chosen ? Palette::Blue : Palette::DarkBlue);
    dc.TextOut(TextX, y, lines[i]);
  }
  // The frame goes on after every line: each text is drawn opaque and would cover the
  // frame's top or bottom row where it runs.
  if (count > 0) {
    // For chosen_ 10 and first 4 this is row 6, y = 30 + 96 = 126, framed from 125 to 142.
    const int y = FirstLineY + LineStep * (chosen_ - first);
    DrawFrame(dc, ChosenMark.Left, y - 1, ChosenMark.Right, y + ChosenMark.Bottom, 1, Palette::Red);
  }
  if (tickets_.empty()) return;
  const Ticket& t = tickets_[static_cast<std::size_t>(chosen_)];
  const TicketRecord r = RecordOf(t, Draws().All(), prizes_);
  std::vector<std::string> detail;
  std::string counts = "Ticket #" + std::to_string(t.Id) +
                       (t.Label.empty() ? "" : " (" + t.Label + ")") + ": draws with 0..5 matches:";
  for (int k = 0; k <= 5; ++k) counts += " " + std::to_string(r.Tiers[static_cast<std::size_t>(k)]);
  detail.push_back(counts);
  std::string latest = "Matches, latest first:";
  // The latest draw that the ticket covers and the history holds. From 100 for 5 draws with 103
  // draws known: min(105, 103) - 1 = 102. Before its first draw this falls below FirstDraw, and
  // the loop does not run.
  const int last = std::min(t.FirstDraw + t.Draws, static_cast<int>(Draws().All().size())) - 1;
  // Stops after 14 results, counted back from `last`.
  for (int d = last; d >= t.FirstDraw && d > last - 14; --d)
    latest += " " + std::to_string(Matches(t.Numbers, Draws().All()[static_cast<std::size_t>(d)]));
  if (r.Played == 0)
    latest = "Not played yet: its first draw is draw " + std::to_string(t.FirstDraw);
  detail.push_back(Fitted(latest));
  detail.push_back(
      "Spent " + MoneyText(r.Spent, true) +
      (prizes_.Set ? ", won " + MoneyText(r.Won, true) + "; " + TicketValueText(t.Price, prizes_)
                   : std::string(", no prizes are set")));
  const std::string patterns = PatternsText(t, Draws());
  detail.push_back(patterns.empty() ? "It follows none of the patterns many players favour."
                                    : "Patterns many players favour: " + patterns + ".");
  detail.push_back("Every ticket has the same chance; a shared prize is");
  detail.push_back("shared with fewer where a ticket follows none of them");
  detail.push_back("(a finding of studies of other lotteries).");
  dc.SetTextColor(Palette::DarkGreen);
  int y = DetailY;
  for (const std::string& l : detail) {
    // 478 - 12 - 8 = 458 pixels, so the details end 8 pixels before the small grid.
    dc.TextOut(TextX, y, Fitted(l, MiniLeft - TextX - 8));
    y += LineStep;
  }
  std::uint64_t drawn = 0;
  // The test also guards the index: for an unplayed ticket `last` may be -1 or a draw that is not
  // the ticket's. The mask then stays 0 and no number turns blue.
  if (r.Played > 0) drawn = NumberMask(Draws().All()[static_cast<std::size_t>(last)]);
  const std::uint64_t own = NumberMask(t.Numbers);
  for (int n = 1; n <= 35; ++n) {
    // Numbers run down the columns, seven to each: 10 gives column 9 / 7 = 1 and row 9 % 7 = 2, so
    // x = 508 and top = 280.
    const int x = MiniLeft + MiniCellX * ((n - 1) / 7);
    const int top = MiniTop + MiniCellY * ((n - 1) % 7);
    // Bit n - 1 stands for number n, as in NumberMask. The 1 must be 64 bits wide, since 35
    // numbers do not fit in 32.
    const std::uint64_t bit = std::uint64_t{1} << (n - 1);
    if (own & bit) DrawFrame(dc, x, top, x + MiniCellX - 2, top + MiniCellY - 2, 2, Palette::Red);
    dc.SetTextColor((drawn & bit) ? Palette::Blue : Palette::Grey);
    dc.TextOut(x + MiniTextX, top + MiniTextY, FormatNumber(n, 2));
  }
}

void TMyTicketsScreen::LButtonDoubleClick(int x, int y) {
  if (page_ != Page::Tickets || tickets_.empty() || !problem_.empty()) return;
  // The y test has to precede the division: (29 - 30) / 16 truncates to 0 and would count as the
  // first row.
  if (x < ChosenMark.Left || x > ChosenMark.Right || y < FirstLineY) return;
  const int count = static_cast<int>(tickets_.size());
  const int first = std::clamp(chosen_ - ListRows / 2, 0, std::max(0, count - ListRows));
  const int row = (y - FirstLineY) / LineStep;
  // Ignores clicks below the last listed ticket: with three tickets y = 78 gives row 3, which is
  // none.
  if (row >= std::min(ListRows, count - first)) return;
  // Must come first, as StartChange opens the entry on chosen_.
  Choose(first + row);
  StartChange();
}

// The stepping keys report true even when nothing moved, as at either end or in an empty list, so
// they count as taken. On the totals page Up, Down, Home and End return to the list, because
// Choose does.
bool TMyTicketsScreen::KeyDown(Key key) {
  switch (key) {
    case Key::Up:
      Choose(chosen_ - 1);
      return true;
    case Key::Down:
      Choose(chosen_ + 1);
      return true;
    case Key::Home:
      Choose(0);
      return true;
    case Key::End:
      Choose(static_cast<int>(tickets_.size()) - 1);
      return true;
    case Key::Left:
      Show(Page::Tickets);
      return true;
    case Key::Right:
      Show(Page::Totals);
      return true;
    case Key::Enter:
      // Only while no button has the keyboard: a focused button takes Enter itself.
      if (page_ != Page::Tickets || tickets_.empty()) return false;
      StartChange();
      return true;
    case Key::Space:
      return false;
  }
  return false;
}

std::string TMyTicketsScreen::ScreenText() const {
  std::string out = Caption + "\n";
  if (!problem_.empty()) return out + problem_ + "\n";
  // The totals come unwrapped, so a screen reader does not pause in the middle of the sentence.
  for (const std::string& l : page_ == Page::Tickets ? TicketLines() : TotalsLines(false))
    out += l + "\n";
  return out;
}

namespace {

// The handlers capture nothing, which lets them convert to the plain function pointers of
// OwnCommand. "New Ticket" and "Exit" have no row, as their ids are shared shell commands.
constexpr OwnCommand Commands[] = {
    {PlayCmd::ShowTickets, PlayCmd::ShowTickets,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->Show(TMyTicketsScreen::Page::Tickets);
     }},
    {PlayCmd::ShowTotals, PlayCmd::ShowTotals,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->Show(TMyTicketsScreen::Page::Totals);
     }},
    {PlayCmd::PreviousTicket, PlayCmd::PreviousTicket,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->Choose(s->Chosen() - 1);
     }},
    {PlayCmd::NextTicket, PlayCmd::NextTicket,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->Choose(s->Chosen() + 1);
     }},
    {PlayCmd::RemoveTicket, PlayCmd::RemoveTicket,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->RemoveChosen();
     }},
    {PlayCmd::ChangeTicket, PlayCmd::ChangeTicket,
     [](TMainWindow& w, int) {
       if (auto* s = Screen(w)) s->StartChange();
     }},
};

}  // namespace

// The first matching row wins, so ranges must not overlap. False tells the caller that the id is
// not one of this screen's own.
bool TMyTicketsScreen::OnCommand(int id) {
  for (const OwnCommand& c : Commands) {
    if (id < c.First || id > c.Last) continue;
    c.Handler(*this, id);
    return true;
  }
  return false;
}
