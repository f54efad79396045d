/*
 * Edits one ticket: its numbers on a 35-cell grid, its first draw, the count of draws and the
 * price of a draw. The numbers live in slots_ and the rest in draft_; the two are joined in Save,
 * so draft_.Numbers may be out of date until then. Clicks and keys lead to Press, commands to the
 * Step methods, PickAvoidingPatterns and Save. When a ticket is being changed, replaces_ holds its
 * Id, and Save adds the new form before it removes the old one.
 */
#include "play/ticket_entry_screen.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "entry/entry_grid.h"
#include "model/calendar.h"
#include "model/draw_history.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "platform/window/window_system.h"
#include "play/play_commands.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "tickets/patterns.h"
#include "tickets/ticket_book.h"

namespace {

// The grid, the slots and their texts stand where the entry of a draw has them.
constexpr Point Heading{41, 7};
constexpr Point DateAt{41, 33};
using namespace EntryGrid;

constexpr int InfoX = TicketInfoX;
constexpr int InfoTop = 10;
constexpr int InfoStep = 16;
constexpr int PriceStep = 50;  // cents per press of "Price -" and "Price +"
constexpr Cents DefaultPrice = 100;

const ButtonSpec EntryButtons[] = {
    {PlayCmd::DrawBack, "Draw -1", 353, 140, 139, 36},
    {PlayCmd::DrawAhead, "Draw +1", 492, 140, 140, 36},
    {PlayCmd::FewerDraws, "Draws -1", 353, 176, 139, 36},
    {PlayCmd::MoreDraws, "Draws +1", 492, 176, 140, 36},
    {PlayCmd::PriceDown, "Price -0.50", 353, 212, 139, 36},
    {PlayCmd::PriceUp, "Price +0.50", 492, 212, 140, 36},
    {PlayCmd::PickAvoidingPatterns, "Pick Avoiding Patterns", 353, 256, 279, 44},
    {PlayCmd::SaveTicket, "Save Ticket", 353, 308, 279, 44},
    {Cmd::ExitSecondLevel, "Exit without Saving", 353, 360, 279, 75},
};

// The screen whose OnCommand runs the handler.
TTicketEntryScreen* Screen(TMainWindow& w) {
  return static_cast<TTicketEntryScreen*>(&w);
}

// The screen's own commands First..Last run Handler.
struct OwnCommand {
  int First;
  int Last;
  void (*Handler)(TMainWindow& w, int id);
};

}  // namespace

std::vector<std::string> TicketPatternLines(std::span<const Pattern> patterns) {
  if (patterns.empty()) return {"Patterns: none"};
  constexpr int Room = TicketInfoRight - TicketInfoX;
  std::vector<std::string> lines{"Patterns:"};
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    // The comma belongs to the name before it, so it counts in the width test and a line breaks
    // after it.
    const std::string name =
        std::string(PatternName(patterns[i])) + (i + 1 < patterns.size() ? "," : "");
    // The first name stays beside the heading even if it is too wide, so the heading does not
    // stand alone. Later names move to a new line once the text would pass 634 - 356 = 278 pixels.
    if (lines.back() != "Patterns:" && ScreenFont::TextWidth(lines.back() + " " + name) > Room)
      lines.push_back("  " + name);
    else
      lines.back() += " " + name;
  }
  return lines;
}

TTicketEntryScreen::TTicketEntryScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons.assign(std::begin(EntryButtons), std::end(EntryButtons));
  // Draws are numbered from 0, so the count of stored draws is also the number of the next one:
  // with 10 stored, 0 to 9 are known and 10 comes next.
  draft_.FirstDraw = static_cast<int>(Draws().All().size());
  draft_.Price = DefaultPrice;
  // The price of the newest ticket, which the player most likely pays again.
  if (Result<std::vector<Ticket>> stored = Shared().Tickets().Tickets(); stored && !stored->empty())
    draft_.Price = stored->back().Price;
  // Must come after the defaults, as it overwrites them, the price included. TicketToChange has to
  // be empty when a new ticket is meant.
  if (const std::optional<Ticket>& change = Shared().TicketToChange) {
    draft_ = *change;
    // A start beyond the next draw is pulled back to it, the same upper limit StepDraw keeps: with
    // 10 draws stored, 12 becomes 10.
    draft_.FirstDraw = std::min(draft_.FirstDraw, static_cast<int>(Draws().All().size()));
    slots_ = change->Numbers;
    replaces_ = change->Id;
  }
}

std::vector<std::string> TTicketEntryScreen::InfoLines() const {
  std::vector<std::string> lines;
  // Both ends count: first draw 10 for 3 draws runs to draw 12.
  const int last = draft_.FirstDraw + draft_.Draws - 1;
  lines.push_back(
      "First draw: " + std::to_string(draft_.FirstDraw) +
      (draft_.FirstDraw == static_cast<int>(Draws().All().size()) ? " (the next)" : ""));
  lines.push_back("Draws: " + std::to_string(draft_.Draws) + " (to draw " + std::to_string(last) +
                  ")");
  lines.push_back("Price: " + MoneyText(draft_.Price, true) + " a draw");
  if (IsValidEntry(slots_)) {
    std::optional<DrawRow> latest;
    if (!Draws().All().empty()) latest = Draws().All().back();
    DrawRow numbers = slots_;
    const std::vector<Pattern> patterns = PatternsOf(numbers, latest);
    for (std::string& l : TicketPatternLines(patterns)) lines.push_back(std::move(l));
  } else {
    lines.push_back("Patterns: (five numbers first)");
  }
  lines.push_back("Every ticket has the same chance;");
  lines.push_back("avoiding patterns only means fewer");
  lines.push_back("share a prize that is shared.");
  return lines;
}

void TTicketEntryScreen::DrawCell(DeviceContext& dc, int number) {
  // Numbers run down the columns, seven to a column: 16 gives column 15 / 7 = 2 and row 15 % 7 =
  // 1, both counted from 0. cursor_ 0 matches no cell, so none is yellow before a key is used.
  const int c = (number - 1) / 7;
  const int r = (number - 1) % 7;
  DrawFrame(dc, CellStepX * c + CellLeft, CellStepY * r + CellTop, CellStepX * c + CellRight,
            CellStepY * r + CellBottom, CellFrameWidth,
            number == cursor_ ? Palette::Yellow : Palette::DarkBlue);
}

void TTicketEntryScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenBox(dc, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(Heading.X, Heading.Y,
             replaces_ == 0 ? "Enter a Ticket for:"
                            : "Change Ticket #" + std::to_string(replaces_) + " for:");
  dc.SetTextColor(Palette::Yellow);
  // A draw index at or past HistoryCapacity gets an empty date instead of a call to DateText; the
  // next draw has such an index once the history is full.
  const std::string date = draft_.FirstDraw < HistoryCapacity ? DateText(draft_.FirstDraw) : "";
  dc.TextOut(DateAt.X, DateAt.Y, date);
  for (int i = 1; i <= 5; ++i)
    DrawBox(dc, SlotStep * i, SlotTop, SlotStep * i + SlotSize, SlotBottom, SlotBoxWidth,
            Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  for (int n = 1; n <= 35; ++n) {
    DrawCell(dc, n);
    dc.TextOut(CellStepX * ((n - 1) / 7) + CellTextX, CellStepY * ((n - 1) % 7) + CellTextY,
               FormatNumber(n, 2));
  }
  dc.SetTextColor(Palette::Blue);
  for (int i = 1; i <= 5; ++i)
    dc.TextOut(SlotStep * i + SlotTextX, SlotTextY,
               SlotText(slots_[static_cast<std::size_t>(i - 1)]));
  for (const std::uint8_t n : slots_) {
    if (n == 0) continue;
    const FrameCorners f = HighlightFrame(n);
    DrawFrame(dc, f.Left, f.Top, f.Right, f.Bottom, HighlightWidth, Palette::Red);
  }
  if (IsValidEntry(slots_)) {
    dc.TextOut(ValidAt.X, ValidAt.Y, "   Ticket is VALID and CAN be Saved");
  } else {
    dc.SetTextColor(Palette::Red);
    dc.TextOut(InvalidAt.X, InvalidAt.Y, "Ticket is INVALID and CAN'T be Saved");
  }
  dc.SetTextColor(Palette::DarkBlue);
  int y = InfoTop;
  for (const std::string& l : InfoLines()) {
    dc.TextOut(InfoX, y, l);
    y += InfoStep;
  }
}

void TTicketEntryScreen::Press(int number) {
  // Numbers outside 1 to 35, such as a cursor still at 0, must not reach the slots.
  if (number < 1 || number > 35) return;
  ApplyEntryClick(slots_, number);
  RepaintScreen();
}

void TTicketEntryScreen::LButtonDown(int x, int y) {
  if (IsGridPress(x, y)) Press(EntryNumberAt(x, y));
}

bool TTicketEntryScreen::KeyDown(Key key) {
  // Enter is taken before the grid sees it, and counts as handled even when Save finds the entry
  // incomplete and does nothing.
  if (key == Key::Enter) {
    Save();
    return true;
  }
  const int before = cursor_;
  const GridKey outcome = GridKeyOutcome(before, key);
  if (!outcome.Taken) return false;
  if (outcome.Press) {
    // Press acts on the cursor as it was before the key, and repaints by itself.
    Press(before);
    return true;
  }
  cursor_ = outcome.Cursor;
  if (cursor_ != before) RepaintScreen();
  return true;
}

void TTicketEntryScreen::StepDraw(int by) {
  draft_.FirstDraw = std::clamp(draft_.FirstDraw + by, 0, static_cast<int>(Draws().All().size()));
  RepaintScreen();
}

void TTicketEntryScreen::StepDraws(int by) {
  draft_.Draws = std::clamp(draft_.Draws + by, 1, TicketDrawsLimit);
  RepaintScreen();
}

void TTicketEntryScreen::StepPrice(int by) {
  // `by` counts presses, not cents: from 1.00, -1 gives 0.50. From 0.30 it stops at 0 rather than
  // go negative.
  draft_.Price = std::clamp<Cents>(draft_.Price + by * PriceStep, 0, MoneyLimit);
  RepaintScreen();
}

void TTicketEntryScreen::PickAvoidingPatterns() {
  // A fresh seed per press, as the Random Generator takes one.
  std::mt19937 engine(static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  std::optional<DrawRow> latest;
  if (!Draws().All().empty()) latest = Draws().All().back();
  // The :: picks the free function, which the member of the same name hides here. Its result
  // replaces the whole entry, numbers chosen by hand included.
  slots_ = ::PickAvoidingPatterns(engine, latest);
  RepaintScreen();
}

void TTicketEntryScreen::Save() {
  if (!IsValidEntry(slots_)) return;
  // A copy, so a failed save leaves the slots in the order they had on screen.
  Ticket t = draft_;
  t.Numbers = slots_;
  std::sort(t.Numbers.begin(), t.Numbers.end());
  // For a changed ticket draft_ still carries the old Id, which must not go in with the new form
  // while the old ticket is still in the book.
  t.Id = 0;
  Result<std::vector<std::int64_t>> added =
      AddTickets(Shared().Tickets(), std::span<const Ticket>(&t, 1));
  if (!added) {
    // Nothing was kept: the entry stays on screen for another try.
    Platform().ShowMessage(this, Caption, added.Error());
    return;
  }
  // The changed ticket goes only once its new form is kept, so a failure leaves both,
  // never neither.
  Status removed;
  // A default Status counts as success, so a new ticket passes the check below. A failed removal
  // is reported but the screen still closes, since the new form is already stored.
  if (replaces_ != 0) removed = Shared().Tickets().Remove(replaces_);
  if (!removed) {
    Platform().ShowMessage(
        this, Caption,
        "The new ticket is kept, but the old one could not be removed: " + removed.Error());
  }
  // My Tickets reads the book again once it is on top, and chooses this ticket.
  TMainWindow::Command(Cmd::ExitSecondLevel);
}

std::string TTicketEntryScreen::ScreenText() const {
  std::string out = Caption + "\nNumbers:";
  for (const std::uint8_t n : slots_) out += " " + std::to_string(n);
  out += IsValidEntry(slots_) ? "\nTicket is valid\n" : "\nTicket is not complete\n";
  for (const std::string& l : InfoLines()) out += l + "\n";
  if (cursor_ != 0) out += "Cursor on " + std::to_string(cursor_) + "\n";
  return out;
}

namespace {

void Step(TMainWindow& w, int id) {
  TTicketEntryScreen* s = Screen(w);
  if (s == nullptr) return;
  switch (id) {
    case PlayCmd::DrawBack:
      s->StepDraw(-1);
      break;
    case PlayCmd::DrawAhead:
      s->StepDraw(1);
      break;
    case PlayCmd::FewerDraws:
      s->StepDraws(-1);
      break;
    case PlayCmd::MoreDraws:
      s->StepDraws(1);
      break;
    case PlayCmd::PriceDown:
      s->StepPrice(-1);
      break;
    case PlayCmd::PriceUp:
      s->StepPrice(1);
      break;
    case PlayCmd::PickAvoidingPatterns:
      s->PickAvoidingPatterns();
      break;
    case PlayCmd::SaveTicket:
      s->Save();
      break;
    default:
      break;
  }
}

// OnCommand takes the whole range, so the ids of the cases in Step must lie between these two; an
// id in the range without a case is swallowed.
constexpr OwnCommand Commands[] = {
    {PlayCmd::SaveTicket, PlayCmd::PickAvoidingPatterns, Step},
};

}  // namespace

bool TTicketEntryScreen::OnCommand(int id) {
  for (const OwnCommand& c : Commands) {
    if (id < c.First || id > c.Last) continue;
    c.Handler(*this, id);
    return true;
  }
  return false;
}
