/*
 * Lets the user choose a pool of numbers and a promise, then searches on a worker thread for a
 * small set of tickets that keeps it. Search hands the worker copies, and the result comes back
 * through PostToWindowThread to SearchDone, so the worker does not touch the screen's fields.
 * searching_ blocks changes to pool_ and promise_ in the meantime. shown_ belongs to the current
 * pool_ and promise_: a change to either drops it, and Show sets it after checking the promise.
 * Play turns its tickets into entries in the ticket book.
 */
#include "play/wheels_screen.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "platform/window/window_system.h"
#include "play/wheel_keeping.h"
#include "play/wheels_commands.h"
#include "play/wheels_texts.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "tickets/ticket_book.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"

namespace {

// Grid cell (c, r): a box from (34c + 12, 30r + 30) to (34c + 42, 30r + 56), its
// number at (34c + 19, 30r + 35).
constexpr int CellStepX = 34;
constexpr int CellStepY = 30;
constexpr int CellLeft = 12;
constexpr int CellTop = 30;
constexpr int CellWidth = 30;
constexpr int CellHeight = 26;
constexpr int CellTextX = 7;
constexpr int CellTextY = 5;
constexpr int CursorWidth = 2;
constexpr Point PoolHeading{12, 8};
constexpr Point PrizeAt{12, 244};
constexpr Point IfAt{12, 262};

// The right side: figures, the sentence, the page of tickets.
constexpr int RightX = 196;
constexpr int RightWidth = 430;
constexpr int LineStep = 18;
constexpr int HeadingY = 8;
constexpr int FiguresY = 30;
constexpr int SentenceY = 108;
constexpr int SentenceLines = 5;
constexpr int SentenceStep = 16;
constexpr int PageY = 194;
constexpr int TicketsY = 214;
// Seven rows of 16 from y 214 end at 326, just above the play line at 330; further tickets go to
// the next column.
constexpr int TicketRows = 7;
constexpr int TicketStep = 16;
constexpr int TicketColumnStep = 108;
constexpr int DividerX = 188;

constexpr int ButtonY = 386;
constexpr int ButtonHeight = 50;
const ButtonSpec WheelButtons[] = {
    {WheelCmd::FindWheel, "Find Wheel", 7, ButtonY, 150, ButtonHeight},
    {WheelCmd::SearchLonger, "Search Longer", 160, ButtonY, 150, ButtonHeight},
    {WheelCmd::PlayTickets, "Play These Tickets", 313, ButtonY, 213, ButtonHeight},
    {Cmd::ExitScreen, "Exit", 529, ButtonY, 104, ButtonHeight},
    {WheelCmd::FewerMatches, "Prize -", 12, 284, 84, 28},
    {WheelCmd::MoreMatches, "Prize +", 100, 284, 84, 28},
    {WheelCmd::FewerInPool, "If -", 12, 316, 84, 28},
    {WheelCmd::MoreInPool, "If +", 100, 316, 84, 28},
    {WheelCmd::FewerDraws, "Draws -", 12, 348, 84, 28},
    {WheelCmd::MoreDraws, "Draws +", 100, 348, 84, 28},
    {WheelCmd::PreviousPage, "Previous Page", 426, 190, 100, 22},
    {WheelCmd::NextPage, "Next Page", 530, 190, 96, 22},
};
constexpr int PlayLineY = 330;
constexpr int StatusY = 346;

// Numbers run down columns of seven. For 16 the column is 2 and the row 1, so the box goes from
// (80, 60) to (110, 86).
Rect CellOf(int number) {
  const int c = (number - 1) / 7;
  const int r = (number - 1) % 7;
  const int left = CellLeft + CellStepX * c;
  const int top = CellTop + CellStepY * r;
  return {left, top, left + CellWidth, top + CellHeight};
}

// 2.0, 10.3: tenths of a second.
std::string SecondsText(double seconds) {
  return FormatTenths(std::lround(seconds * 10));
}

// Tests the same boxes that Paint draws, right and bottom edges left out. A point in the 4-pixel
// gap between boxes gives 0, which Toggle ignores.
int NumberAt(int x, int y) {
  for (int n = 1; n <= WheelNumbers; ++n) {
    const Rect r = CellOf(n);
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return n;
  }
  return 0;
}

}  // namespace

TWheelsScreen::TWheelsScreen(TMainWindow* parent)
    : TMainWindow(parent), self_(std::make_shared<TWheelsScreen*>(this)) {
  Buttons.assign(std::begin(WheelButtons), std::end(WheelButtons));
  // The newest wheel kept is where the user left off.
  if (auto newest = Shared().Lasting<WheelKeeping>().Keeper().Newest()) {
    // Set before Show and kept even if Show refuses the wheel, so the pool and promise come back
    // either way.
    pool_ = newest->Pool;
    promise_ = newest->Promise;
    Show(std::move(*newest));
  } else {
    status_ = "Choose 6 or more numbers, the prize and its \"if\", then Find Wheel.";
  }
}

// The shared pointer's target is cleared first, so a result already posted finds null and leaves
// the screen alone. The worker must then be joined, since destroying a joinable std::thread ends
// the program.
TWheelsScreen::~TWheelsScreen() {
  *self_ = nullptr;
  StopSearch();
}

// The flag is set before the wait, as the join lasts until FindWheel returns. A second call does
// no harm, as when Exit is followed by the destructor. searching_ stays as it is; SearchDone
// clears it.
void TWheelsScreen::StopSearch() {
  if (stop_) stop_->store(true);
  if (worker_.joinable()) worker_.join();
}

void TWheelsScreen::Show(WheelRecord wheel) {
  // What the store hands back was checked there; checked again here all the same, as
  // nothing that fails may be shown.
  if (FirstUncovered(wheel.Pool, wheel.Tickets, wheel.Promise)) {
    status_ = "The kept wheel does not keep its promise; it is not shown.";
    shown_.reset();
    return;
  }
  // Taken before the move below, after which `wheel` no longer holds its tickets.
  figures_ = FiguresOf(wheel.Pool, wheel.Promise, wheel.Tickets);
  shown_ = std::move(wheel);
  page_ = 0;
}

void TWheelsScreen::Toggle(int number) {
  if (searching_ || number < 1 || number > WheelNumbers) return;
  // XOR flips the one bit, so the same press adds or removes the number. The wheel shown was for
  // the old pool and has to go.
  pool_ ^= BitOf(number);
  shown_.reset();
  page_ = 0;
  status_.clear();
  RepaintScreen();
}

void TWheelsScreen::SetPromise(Guarantee g) {
  // The buttons ask for promises without checking their limits; one that CheckGuarantee refuses is
  // dropped here and nothing changes.
  if (searching_ || !CheckGuarantee(g)) return;
  promise_ = g;
  shown_.reset();
  status_.clear();
  RepaintScreen();
}

// Find Wheel (longer false) shows a kept wheel at once and searches if there is none. Search
// Longer starts from the tickets at hand: those kept for this pool and promise, or else those on
// screen, which the keeper may have failed to store.
void TWheelsScreen::Search(bool longer) {
  if (searching_) return;
  if (CountOf(pool_) < WheelPoolMin) {
    status_ =
        "Choose at least 6 numbers for the pool (" + std::to_string(CountOf(pool_)) + " chosen).";
    RepaintScreen();
    return;
  }
  WheelRecord request{pool_, promise_, {}, 1, 0, {}};
  if (auto kept = Shared().Lasting<WheelKeeping>().Keeper().Find(pool_, promise_)) {
    if (!longer) {
      Show(std::move(*kept));
      status_ = "The wheel kept for this pool; Search Longer looks for a smaller one.";
      RepaintScreen();
      return;
    }
    request.Tickets = kept->Tickets;
    // One past the seed stored with the kept wheel, so the search does not repeat that run: 3
    // gives 4.
    request.Seed = kept->Seed + 1;
    request.Seconds = kept->Seconds;
  } else if (longer && shown_) {
    request.Tickets = shown_->Tickets;
  }
  // Assigning to a thread that is still joinable ends the program, so an old one is joined first.
  if (worker_.joinable()) worker_.join();
  searching_ = true;
  // A new flag for the new search, as the old one may still be set from StopSearch. The worker
  // shares ownership, so the flag lasts as long as either side needs it.
  stop_ = std::make_shared<std::atomic<bool>>(false);
  const WheelKeeping& keeping = Shared().Lasting<WheelKeeping>();
  const double seconds = longer ? keeping.LongerSeconds : keeping.FindSeconds;
  status_ = "Searching for up to " + std::to_string(static_cast<int>(seconds)) + " s...";
  RepaintScreen();
  // The worker gets copies and a weak pointer instead of `this`, so it reads no field that the
  // window thread may change. request travels back with the result and tells SearchDone what was
  // asked.
  worker_ = std::thread([request, seconds, stop = stop_, self = std::weak_ptr(self_)] {
    WheelLimits limits;
    limits.Seconds = seconds;
    limits.Seed = request.Seed;
    auto found = FindWheel(request.Pool, request.Promise, limits, request.Tickets, stop.get());
    PostToWindowThread(
        [self, request, found = std::make_shared<Result<WheelFound>>(std::move(found))] {
          // The lock fails once the screen is destroyed; the null test covers a destructor that
          // has begun but not ended.
          const auto screen = self.lock();
          if (screen && *screen != nullptr) (*screen)->SearchDone(std::move(*found), request);
        });
  });
}

void TWheelsScreen::SearchDone(Result<WheelFound> found, const WheelRecord& request) {
  // The worker has posted its result and is about to end, so this wait is short. The join comes
  // before searching_ lets another search start.
  if (worker_.joinable()) worker_.join();
  searching_ = false;
  if (!found) {
    status_ = found.Error();
    RepaintScreen();
    return;
  }
  WheelRecord wheel = request;
  wheel.Tickets = found->Tickets;
  wheel.Seconds = found->Seconds;
  // A failure to store does not stop the wheel from being shown; its reason just replaces the
  // status further down.
  const ::Status kept = Shared().Lasting<WheelKeeping>().Keeper().Keep(wheel);
  // The better of what was asked from and what was found.
  if (!request.Tickets.empty() && request.Tickets.size() <= wheel.Tickets.size()) {
    // The search brought no improvement: starting from 20 tickets, a result of 20 or more lands
    // here, while 19 counts as found.
    wheel.Tickets = request.Tickets;
    status_ = "No smaller wheel in " + SecondsText(found->Seconds) + " s; the one kept stays.";
  } else {
    status_ = "Found in " + SecondsText(found->Seconds) + " s" +
              (static_cast<std::int64_t>(wheel.Tickets.size()) == found->LowerBound
                   ? ": no wheel can be smaller."
                   : ".");
  }
  if (!kept) status_ = kept.Error();
  // Show may replace the status with its own refusal, so it comes after the texts above.
  if (pool_ == wheel.Pool && promise_ == wheel.Promise) Show(std::move(wheel));
  RepaintScreen();
}

bool TWheelsScreen::OnCommand(int id) {
  switch (id) {
    case WheelCmd::FindWheel:
      Search(false);
      return true;
    case WheelCmd::SearchLonger:
      Search(true);
      return true;
    case WheelCmd::PreviousPage:
      if (shown_ && page_ > 0) {
        --page_;
        RepaintScreen();
      }
      return true;
    case WheelCmd::NextPage:
      if (shown_ && page_ + 1 < PageCount(shown_->Tickets.size())) {
        ++page_;
        RepaintScreen();
      }
      return true;
    case WheelCmd::FewerMatches:
      SetPromise({promise_.T - 1, promise_.M});
      return true;
    case WheelCmd::MoreMatches:
      // Keeps M at least as large as T: "4 if 4" asks for "5 if 5", and "3 if 5" for "4 if 5".
      SetPromise({promise_.T + 1, std::max(promise_.M, promise_.T + 1)});
      return true;
    case WheelCmd::FewerInPool:
      // Lowers T along with M where T would be left larger: "4 if 4" becomes "3 if 3", but "3 if
      // 5" becomes "3 if 4".
      SetPromise({std::min(promise_.T, promise_.M - 1), promise_.M - 1});
      return true;
    case WheelCmd::MoreInPool:
      SetPromise({promise_.T, promise_.M + 1});
      return true;
    case WheelCmd::FewerDraws:
    case WheelCmd::MoreDraws:
      playDraws_ =
          std::clamp(playDraws_ + (id == WheelCmd::MoreDraws ? 1 : -1), 1, TicketDrawsLimit);
      RepaintScreen();
      return true;
    case WheelCmd::PlayTickets:
      Play();
      return true;
    case Cmd::ExitScreen:
      // The search stops at once; the shared "Exit" then closes the screen.
      StopSearch();
      return false;
    default:
      return false;
  }
}

void TWheelsScreen::Play() {
  if (!shown_) {
    status_ = "Find a wheel first; its tickets are then played as they stand.";
    RepaintScreen();
    return;
  }
  // For the next draw and those after it; the price is left for My Tickets to set.
  std::vector<Ticket> tickets;
  tickets.reserve(shown_->Tickets.size());
  const std::string label =
      "wheel " + std::to_string(shown_->Promise.T) + " if " + std::to_string(shown_->Promise.M);
  for (const NumberMask t : shown_->Tickets) {
    Ticket ticket;
    ticket.Label = label;
    ticket.FirstDraw = Draws().Count();
    ticket.Draws = playDraws_;
    const std::vector<int> numbers = NumbersOf(t);
    // The second test keeps the writes inside ticket.Numbers, whatever the length of the list.
    for (std::size_t i = 0; i < numbers.size() && i < ticket.Numbers.size(); ++i)
      ticket.Numbers[i] = static_cast<std::uint8_t>(numbers[i]);
    tickets.push_back(ticket);
  }
  const auto added = AddTickets(Shared().Tickets(), tickets);
  // Both ends count: with 120 draws stored and playDraws_ 3 the text reads "for draws 120 to 122".
  status_ = added ? std::to_string(added->size()) + " tickets added to My Tickets, for draws " +
                        std::to_string(Draws().Count()) + " to " +
                        std::to_string(Draws().Count() + playDraws_ - 1) + "."
                  : "The tickets were not added: " + added.Error() + ".";
  RepaintScreen();
}

void TWheelsScreen::LButtonDown(int x, int y) {
  Toggle(NumberAt(x, y));
}

bool TWheelsScreen::KeyDown(Key key) {
  const int before = cursor_;
  switch (key) {
    case Key::Enter:
      Search(false);
      return true;
    case Key::Home:
      if (shown_ && page_ != 0) {
        page_ = 0;
        RepaintScreen();
      }
      return true;
    case Key::End:
      if (shown_) {
        page_ = PageCount(shown_->Tickets.size()) - 1;
        RepaintScreen();
      }
      return true;
    case Key::Space:
      // Before the cursor shows, Space only shows it: nothing toggles unseen.
      if (before == 0) {
        // The arrows do the same: with the cursor at 0, the first press puts it on 1 without
        // moving further.
        cursor_ = 1;
      } else {
        Toggle(before);
        return true;
      }
      break;
    case Key::Up:
      cursor_ = before == 0 ? 1 : MovePoolCursor(before, PoolStep::Up);
      break;
    case Key::Down:
      cursor_ = before == 0 ? 1 : MovePoolCursor(before, PoolStep::Down);
      break;
    case Key::Left:
      cursor_ = before == 0 ? 1 : MovePoolCursor(before, PoolStep::Left);
      break;
    case Key::Right:
      cursor_ = before == 0 ? 1 : MovePoolCursor(before, PoolStep::Right);
      break;
  }
  if (cursor_ != before) RepaintScreen();
  return true;
}

void TWheelsScreen::Paint(DeviceContext& dc) {
  DrawScreenBox(dc, Palette::Cyan);
  dc.SetBkColor(Palette::LightGrey);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(PoolHeading.X, PoolHeading.Y,
             "Your pool: " + std::to_string(CountOf(pool_)) + " numbers");
  for (int n = 1; n <= WheelNumbers; ++n) {
    const Rect r = CellOf(n);
    const bool chosen = (pool_ & BitOf(n)) != 0;
    if (chosen) {
      const BrushGuard brush(dc, Brush{false, Palette::Yellow});
      const PenGuard pen(dc, Pen{PenStyle::Solid, 1, Palette::DarkBlue});
      dc.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
      // The text's background has to match its box. The guards cover the brush and pen but not
      // this colour, so both branches set it and it goes back to grey after the loop.
      dc.SetBkColor(Palette::Yellow);
    } else {
      DrawBox(dc, r.Left, r.Top, r.Right, r.Bottom, 1, Palette::DarkBlue);
      dc.SetBkColor(Palette::LightGrey);
    }
    dc.TextOut(r.Left + CellTextX, r.Top + CellTextY, FormatNumber(n, 2));
    if (n == cursor_)
      DrawFrame(dc, r.Left - 2, r.Top - 2, r.Right + 1, r.Bottom + 1, CursorWidth, Palette::Red);
  }
  dc.SetBkColor(Palette::LightGrey);
  dc.TextOut(PrizeAt.X, PrizeAt.Y, PrizeLine(promise_));
  dc.TextOut(IfAt.X, IfAt.Y, IfLine(promise_));
  DrawLine(dc, DividerX, 6, DividerX, 380, PenStyle::Solid, 1, Palette::DarkBlue);

  dc.SetTextColor(Palette::Blue);
  const std::string heading =
      "Wheel \"" + std::to_string(promise_.T) + " if " + std::to_string(promise_.M) + "\"";
  dc.TextOut(RightX, HeadingY, heading);
  dc.SetTextColor(Palette::DarkBlue);
  if (!shown_) {
    const int v = CountOf(pool_);
    // Below the least pool size Search refuses to run, so no bound is shown either.
    if (v >= WheelPoolMin) {
      dc.TextOut(RightX, FiguresY,
                 "No wheel can have fewer than " + std::to_string(WheelLowerBound(v, promise_)) +
                     " tickets on " + std::to_string(v) + " numbers.");
    }
  } else {
    const auto lines = FigureLines(figures_, WheelLowerBound(CountOf(shown_->Pool), promise_));
    for (std::size_t i = 0; i < lines.size(); ++i)
      dc.TextOut(RightX, FiguresY + LineStep * static_cast<int>(i), lines[i]);
    dc.SetTextColor(Palette::DarkRed);
    const auto sentence = WrapText(WheelSentence(figures_), RightWidth);
    // Five lines from y 108 end at 188, above the page line at 194; further lines are left out.
    for (std::size_t i = 0; i < sentence.size() && i < SentenceLines; ++i)
      dc.TextOut(RightX, SentenceY + SentenceStep * static_cast<int>(i), sentence[i]);
    dc.SetTextColor(Palette::DarkBlue);
    const int pages = PageCount(shown_->Tickets.size());
    const std::size_t first = static_cast<std::size_t>(page_) * TicketsPerPage;
    const std::size_t last = std::min(shown_->Tickets.size(), first + TicketsPerPage);
    dc.TextOut(RightX, PageY,
               "Tickets " + std::to_string(first + 1) + " to " + std::to_string(last) + " of " +
                   std::to_string(shown_->Tickets.size()) + ", page " + std::to_string(page_ + 1) +
                   " of " + std::to_string(pages));
    for (std::size_t i = first; i < last; ++i) {
      // A column of seven fills before the next: the tenth ticket on a page has k = 9, so column
      // 1, row 2, at x 304 and y 246.
      const int k = static_cast<int>(i - first);
      dc.TextOut(RightX + TicketColumnStep * (k / TicketRows),
                 TicketsY + TicketStep * (k % TicketRows), TicketText(shown_->Tickets[i]));
    }
  }
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(RightX, PlayLineY, PlayLine());
  if (!status_.empty()) {
    dc.SetTextColor(Palette::Red);
    const auto lines = WrapText(status_, RightWidth);
    // Two lines from y 346 end at 378, clear of the buttons at 386.
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i)
      dc.TextOut(RightX, StatusY + SentenceStep * static_cast<int>(i), lines[i]);
  }
}

std::string TWheelsScreen::PlayLine() const {
  return "Play These Tickets: each for " + std::to_string(playDraws_) +
         (playDraws_ == 1 ? " draw" : " draws") + " from the next (draw " +
         std::to_string(Draws().Count()) + ")";
}

std::string TWheelsScreen::ScreenText() const {
  std::string text = "Pool: " + (pool_ == 0 ? std::string("none") : CommaText(pool_)) + "\n" +
                     PrizeLine(promise_) + "\n" + IfLine(promise_) + "\n";
  if (shown_) {
    for (const std::string& line :
         FigureLines(figures_, WheelLowerBound(CountOf(shown_->Pool), promise_)))
      text += line + "\n";
    text += WheelSentence(figures_) + "\n";
    // The same slice as in Paint, so tickets on other pages are absent from the text.
    const std::size_t first = static_cast<std::size_t>(page_) * TicketsPerPage;
    const std::size_t last = std::min(shown_->Tickets.size(), first + TicketsPerPage);
    for (std::size_t i = first; i < last; ++i) text += TicketText(shown_->Tickets[i]) + "\n";
  }
  text += PlayLine() + "\n";
  if (cursor_ != 0) text += "Cursor on " + std::to_string(cursor_) + "\n";
  if (!status_.empty()) text += status_ + "\n";
  return text;
}
