#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
#include "model/memo_shelf.h"
#include "model/random_pick.h"
#include "model/selection.h"
#include "shell/main_window.h"
#include "shell/screen_state.h"
#include "shell/screen_table.h"
#include "tickets/ticket_book.h"

// The program's name to the toolkit, which names the folder of the user's data after it.
constexpr const char* AppName = "QX";

// Writes the draw of `index` (new or changed) durably.
using DrawPersister = std::function<Status(int index, const DrawRow& numbers)>;

// Everything the program holds for one run: the draws, what the user chose, the
// random pick, the screens' slow answers and the stack of open windows (the main
// window at the bottom, the open screen on top). The program owns one; every window
// is made with it. The stack, not the window system's focus, says which screen is
// open: focus is faked on the offscreen platform and refused by some window managers.
// Each member has one writer, named beside it.
class Session {
 public:
  Session() = default;
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  DrawHistory Draws;               // start-up load; SaveDraw
  Selection Chosen;                // the selector commands, the date navigation, a stored draw
  RandomPick Pick{1, 2, 3, 4, 5};  // Start; "Generate New Random Numbers"
  DrawPersister Persister;         // the program's start-up (the user's store file)
  // The ticket the entry of a ticket opens on and replaces when it is saved; none for
  // a new ticket. Set by My Tickets' "Change" only while the entry opens.
  std::optional<Ticket> TicketToChange;

  // The player's tickets and prize table: the user's store once the start-up set it,
  // a book in memory before.
  TicketBook& Tickets() { return tickets_ ? *tickets_ : memoryTickets_; }
  void UseTickets(std::shared_ptr<TicketBook> book) { tickets_ = std::move(book); }

  // The memo of type T for the current draws; a changed history empties the shelf.
  template <typename T>
  T& Memo() {
    return memos_.Get<T>(Draws.Version());
  }
  // The object of type T kept for the whole run: figures that depend on no draws.
  template <typename T>
  T& Lasting() {
    return lasting_.Get<T>(0);
  }

  // Takes `screens` as the table of screens, builds the main window (buttons, menu,
  // the first random pick, tested number 1) on the current Platform() and shows it.
  // The history must be loaded already. Fails, with the code of the error box, when
  // the window could not be made.
  Status Start(std::span<const ScreenRow> screens);
  // Frees every window (for tests and at the end of the run).
  void Shutdown();

  TMainWindow* MainWindow() const;
  TMainWindow* TopWindow() const;
  const std::vector<std::unique_ptr<TMainWindow>>& Windows() const { return stack_; }
  // The open screen: the state of the top window; Screen::Main with only the main one.
  Screen State() const;

  // Creates `screen` above the current top. On failure shows the error box, frees the
  // screen and fails with its code (after a Yes the program goes on as before).
  Status OpenScreen(std::unique_ptr<TMainWindow> screen);
  // Destroys and frees `w` and every window above it; the window then on top hears
  // OnTopAgain().
  void CloseScreen(TMainWindow& w);

  std::span<const ScreenRow> Screens() const { return screens_; }
  const ScreenRow* FindScreen(Screen screen) const { return ::FindScreen(screens_, screen); }

 private:
  std::shared_ptr<TicketBook> tickets_;
  MemoryTicketBook memoryTickets_{Draws};
  MemoShelf lasting_;
  MemoShelf memos_;
  std::span<const ScreenRow> screens_;
  std::vector<std::unique_ptr<TMainWindow>> stack_;
  // A screen closes from inside its own command handler, so its object is freed only
  // later, when no handler of it can still be running.
  std::vector<std::unique_ptr<TMainWindow>> closed_;
};
