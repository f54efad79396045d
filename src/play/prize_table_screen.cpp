/*
 * Lets the user edit a small table of fixed prizes, one amount for each of 2 to 5 matches. Button
 * ids come in through OnCommand and keys through KeyDown, and both lead to StepTier, Change or
 * Save. Edits touch working_ alone, in memory, until Save hands a copy to the ticket store. tier_
 * picks the row under edit and doubles as the index into working_.Prize.
 */
#include "play/prize_table_screen.h"

#include <algorithm>

#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "platform/raster/palette.h"
#include "platform/window/window_system.h"
#include "play/play_commands.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "tickets/luck.h"
#include "tickets/ticket_book.h"
#include "tickets/ticket_check.h"

namespace {

constexpr int TextX = 12;
constexpr int HeadingY = 8;
constexpr int TierTop = 40;
constexpr int TierStep = 24;
constexpr Rect TierMark{6, 0, 400, 20};
constexpr int NoteTop = 160;
constexpr int LineStep = 16;
constexpr int ButtonTop = 395;
constexpr int ButtonHeight = 40;

const std::vector<ButtonSpec>& Buttons() {
  static const std::vector<ButtonSpec> row = [] {
    const std::pair<int, const char*> buttons[] = {
        {PlayCmd::PreviousTier, "Tier Up"},   {PlayCmd::NextTier, "Tier Down"},
        {PlayCmd::AmountDown, "- 1.00"},      {PlayCmd::AmountUp, "+ 1.00"},
        {PlayCmd::AmountTenth, "/ 10"},       {PlayCmd::AmountTimesTen, "x 10"},
        {PlayCmd::SavePrizes, "Save Prizes"}, {Cmd::ExitScreen, "Exit"}};
    std::vector<ButtonSpec> out;
    int x = 7;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
      // The last button takes what is left up to x 632: seven buttons of 78 from x 7 end at 553,
      // so Exit is 79 wide.
      const int width = i + 1 == std::size(buttons) ? 632 - x : 78;
      out.push_back({buttons[i].first, buttons[i].second, x, ButtonTop, width, ButtonHeight});
      x += width;
    }
    return out;
  }();
  return row;
}

// The screen whose OnCommand runs the handler.
TPrizeTableScreen* Screen(TMainWindow& w) {
  return static_cast<TPrizeTableScreen*>(&w);
}

// The screen's own commands First..Last run Handler.
struct OwnCommand {
  int First;
  int Last;
  void (*Handler)(TMainWindow& w, int id);
};

}  // namespace

TPrizeTableScreen::TPrizeTableScreen(TMainWindow* parent) : TMainWindow(parent) {
  TWindow::Buttons = ::Buttons();
  // saved_ stays false in two cases: the read fails, and problem_ then holds the reason for Paint,
  // or it succeeds with a table whose Set is false. After a failed read working_ keeps its
  // defaults and can still be edited and saved.
  Result<PrizeTable> stored = Shared().Tickets().Prizes();
  if (stored) {
    working_ = *stored;
    saved_ = stored->Set;
  } else {
    problem_ = stored.Error();
  }
}

std::vector<std::string> TPrizeTableScreen::Lines() const {
  std::vector<std::string> lines;
  for (int k = 2; k <= 5; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // The chance is turned over into odds with one decimal, so it must not be 0: a probability of
    // 0.01 reads "1 in 100.0".
    const std::string odds = "1 in " + FormatFixed(1 / TierProbability(k), 1);
    lines.push_back(std::to_string(k) + " matches: " + MoneyText(working_.Prize[at], true) +
                    (working_.Currency.empty() ? "" : " " + working_.Currency) + "   (chance " +
                    odds + ")");
  }
  return lines;
}

void TPrizeTableScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenBox(dc, Palette::Red);
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(TextX, HeadingY,
             saved_ ? "Prize Table: the fixed prize for each number of matches"
                    : "Prize Table: no prizes are set yet");
  const std::vector<std::string> lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = TierTop + TierStep * static_cast<int>(i);
    // Row 0 is the tier of 2 matches, hence the + 2. With tier_ 4 the row is i = 2, its text at y
    // 40 + 24 * 2 = 88 and its frame from 85 to 105.
    const bool chosen = static_cast<int>(i) + 2 == tier_;
    if (chosen)
      DrawFrame(dc, TierMark.Left, y - 3, TierMark.Right, y + TierMark.Bottom - 3, 2, Palette::Red);
    dc.SetTextColor(chosen ? Palette::Blue : Palette::DarkBlue);
    dc.TextOut(TextX, y, lines[i]);
  }
  dc.SetTextColor(Palette::DarkGreen);
  int y = NoteTop;
  const std::string notes[] = {
      TicketValueText(100, working_) + " in a fair game.",
      "0 and 1 matches pay nothing; write 0 where the game pays nothing for a tier.",
      "Choose the tier with \"Tier Up\" and \"Tier Down\" (or the Up and Down keys), change",
      "it with the buttons (or Left and Right for 1.00), keep it with \"Save Prizes\".",
      "pentivo-data prizes set 2=P2 3=P3 4=P4 5=P5 --currency TEXT sets a currency."};
  for (const std::string& l : notes) {
    dc.TextOut(TextX, y, l);
    y += LineStep;
  }
  if (!problem_.empty()) {
    dc.SetTextColor(Palette::Red);
    // Cut to 86 characters to hold a long reason to one line, at y 160 + 5 * 16 + 16 = 256, one
    // blank line below the notes.
    dc.TextOut(TextX, y + LineStep, problem_.substr(0, 86));
  }
}

void TPrizeTableScreen::StepTier(int by) {
  // Stops at 2 and 5 instead of wrapping round, which keeps tier_ a valid index into Prize and a
  // row that Lines() lists.
  tier_ = std::clamp(tier_ + by, 2, 5);
  RepaintScreen();
}

void TPrizeTableScreen::Change(int command) {
  Cents& amount = working_.Prize[static_cast<std::size_t>(tier_)];
  switch (command) {
    case PlayCmd::AmountDown:
      amount = std::max<Cents>(0, amount - 100);
      break;
    case PlayCmd::AmountUp:
      amount = std::min<Cents>(MoneyLimit, amount + 100);
      break;
    case PlayCmd::AmountTimesTen:
      // Zero times ten would stay zero, so an empty tier starts at 1.00 instead. The product is
      // taken before the cap, so Cents must have room for ten times MoneyLimit.
      amount = std::min<Cents>(MoneyLimit, amount == 0 ? 100 : amount * 10);
      break;
    case PlayCmd::AmountTenth:
      // Whole cents: the remainder is dropped, so "x 10" does not always undo it. 1.25 goes to
      // 0.12 and back to 1.20.
      amount /= 10;
      break;
    default:
      break;
  }
  RepaintScreen();
}

void TPrizeTableScreen::Save() {
  // Works on a copy marked as set, so a refused save leaves working_ and saved_ as they were and
  // the user can try again.
  PrizeTable table = working_;
  table.Set = true;
  if (Status saved = Shared().Tickets().SetPrizes(table); !saved) {
    Platform().ShowMessage(this, Caption, saved.Error());
    return;
  }
  working_ = table;
  saved_ = true;
  problem_.clear();
  RepaintScreen();
}

bool TPrizeTableScreen::KeyDown(Key key) {
  switch (key) {
    case Key::Up:
      StepTier(-1);
      return true;
    case Key::Down:
      StepTier(1);
      return true;
    case Key::Left:
      Change(PlayCmd::AmountDown);
      return true;
    case Key::Right:
      Change(PlayCmd::AmountUp);
      return true;
    case Key::Enter:
      Save();
      return true;
    case Key::Home:
    case Key::End:
    case Key::Space:
      return false;
  }
  return false;
}

std::string TPrizeTableScreen::ScreenText() const {
  std::string out = Caption + (saved_ ? "\n" : "\nno prizes are set yet\n");
  for (const std::string& l : Lines()) out += l + "\n";
  out += "chosen: " + std::to_string(tier_) + " matches\n";
  return out;
}

namespace {

void OnPrizeCommand(TMainWindow& w, int id) {
  TPrizeTableScreen* s = Screen(w);
  if (s == nullptr) return;
  if (id == PlayCmd::PreviousTier) {
    s->StepTier(-1);
  } else if (id == PlayCmd::NextTier) {
    s->StepTier(1);
  } else if (id == PlayCmd::SavePrizes) {
    s->Save();
  } else {
    s->Change(id);
  }
}

// One range serves the whole screen, so the ids of the amount buttons must lie between these two,
// or OnCommand passes them by.
constexpr OwnCommand Commands[] = {
    {PlayCmd::PreviousTier, PlayCmd::SavePrizes, OnPrizeCommand},
};

}  // namespace

bool TPrizeTableScreen::OnCommand(int id) {
  for (const OwnCommand& c : Commands) {
    if (id < c.First || id > c.Last) continue;
    c.Handler(*this, id);
    return true;
  }
  return false;
}
