#pragma once

#include <span>
#include <string>

#include "entry/entry_selection.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "tickets/patterns.h"
#include "tickets/ticket.h"

// Where the entry's lines beside the grid start, and the x their text must end by
// (the inner edge of the red screen frame).
constexpr int TicketInfoX = 356;
constexpr int TicketInfoRight = 634;

// The "Patterns: ..." lines of the entry for `patterns`: broken after a comma where
// the next name would run past TicketInfoRight, the further lines indented.
std::vector<std::string> TicketPatternLines(std::span<const Pattern> patterns);

// Screen 20, "Enter a Ticket", opened from My Tickets: five numbers on the same 5 x 7
// grid as the entry of a draw (a click or Space under the keyboard's cursor selects
// or deselects), the first draw, the count of draws and the price chosen with buttons,
// and "Pick Avoiding Patterns". "Save Ticket" keeps it and goes back.
class TTicketEntryScreen : public TMainWindow {
 public:
  bool OnCommand(int id) override;
  explicit TTicketEntryScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  void LButtonDown(int x, int y) override;
  // The arrows move the grid's cursor, Space presses the number under it, Enter saves.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;

  const EntrySlots& Slots() const { return slots_; }
  const Ticket& Draft() const { return draft_; }
  void StepDraw(int by);
  void StepDraws(int by);
  void StepPrice(int by);
  void PickAvoidingPatterns();
  void Press(int number);
  void Save();

 private:
  void DrawCell(DeviceContext& dc, int number);
  std::vector<std::string> InfoLines() const;

  EntrySlots slots_{};
  Ticket draft_;
  std::int64_t replaces_ = 0;  // the ticket a save replaces, 0 for a new one
  int cursor_ = 0;             // 0 until a key moves it
};
