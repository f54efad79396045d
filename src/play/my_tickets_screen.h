#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/worker_memo.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "tickets/luck.h"
#include "tickets/ticket.h"

// Screen 17, "My Tickets": the player's tickets checked against every draw they were
// played for. The list page shows each ticket's numbers, draws, matches and patterns,
// and for the chosen one its matches draw by draw on the 5 x 7 grid; the totals page
// what was spent and won against what a fair game gives, with the exact 95 % band and
// how lucky that was. "New Ticket" opens the entry of a ticket.
class TMyTicketsScreen : public TMainWindow {
 public:
  bool OnCommand(int id) override;
  enum class Page { Tickets, Totals };

  explicit TMyTicketsScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  // Up and Down choose the ticket, Home and End the first and last; Left and Right
  // turn the page; Enter on the list opens the change of the chosen ticket.
  bool KeyDown(Key key) override;
  // A double click on a ticket's row of the list chooses it and opens its change.
  void LButtonDoubleClick(int x, int y) override;
  std::string ScreenText() const override;
  // The totals' exact figures came from the worker: they are drawn now.
  void FigureReady() override;

  Page Showing() const { return page_; }
  void Show(Page page);
  int Chosen() const { return chosen_; }
  void Choose(int index);
  // Reads the tickets and prizes again (after a change) and repaints.
  void Reload();
  void RemoveChosen();
  // "Change": the entry opens on the chosen ticket, and saving replaces it.
  void StartChange();
  // Back from the entry of a ticket: the list is read again, and a ticket it saved is
  // chosen.
  void OnTopAgain() override;

 private:
  void AskLuck();
  std::vector<std::string> TicketLines() const;
  // `wrap`: broken to the screen's width; else whole sentences, for a screen reader.
  std::vector<std::string> TotalsLines(bool wrap) const;

  Page page_ = Page::Tickets;
  int chosen_ = 0;
  std::vector<Ticket> tickets_;
  PrizeTable prizes_;
  std::string problem_;  // why the tickets could not be read, or empty
  // The exact law of many ticket-draws takes longer than a paint may, so the figures
  // are computed on a worker, keyed by the tickets, the prizes and the history.
  std::shared_ptr<const LuckFigures> luck_;
  std::uint64_t luckVersion_ = 0;
};
