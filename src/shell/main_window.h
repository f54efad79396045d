#pragma once

#include "platform/window/window.h"
#include "shell/screen_state.h"

class Session;
class DrawHistory;
struct Selection;

struct ScreenRow;

// The main window and the base of every screen: all of them share one command table
// (Command below), and a screen overrides only its painting, and where it needs them
// a mouse or key handler, its own commands (OnCommand) and its in-place refresh
// after a selection.
// What RepaintScreen invalidates: everything above the buttons, inside the frame.
constexpr Rect RepaintArea{3, 3, 637, 394};

class TMainWindow : public TWindow {
 public:
  // The main window of `session`.
  explicit TMainWindow(Session& session);
  // A screen opened from `parent`, in the parent's session.
  explicit TMainWindow(TMainWindow* parent);

  void Paint(DeviceContext& dc) override;  // the title picture
  void Command(int id) override;           // the shared command table
  void CloseRequested() override;          // the window manager's close: as this window's Exit
  void EscapePressed() override;           // a screen's Exit; the main window has none for Esc
  int HelpCommand() const override;        // the one item of the window's "Help" menu

  // Invalidates RepaintArea without erasing; the paint then redraws it all.
  void RepaintScreen();
  // Grays (or enables again) the About item and the help items of the main menu.
  void GrayMainMenu();
  void EnableMainMenu();

  // The screen's own commands, asked before the shared table while it is the open
  // screen; true when it took `id`.
  virtual bool OnCommand(int /*id*/) { return false; }
  // After the tested number or the span changed: a screen that redraws in place does
  // so through its own device context and answers true; the others are repainted.
  virtual bool RefreshSelection() { return false; }

  class Session& Shared() const {
    return session_;
  }
  // What the screens read most: the user's choices, and the draws, which only the
  // start-up and SaveDraw write.
  Selection& Chosen() const;
  const DrawHistory& Draws() const;
  // A figure computed on a worker is ready: the open screen draws in place the lines
  // that showed "computing..." for it.
  virtual void FigureReady() {}
  // The screen opened above this one closed, and this one is the open screen again: it
  // reads again what that screen may have changed.
  virtual void OnTopAgain() {}

  // Screen::Main for the main window; a screen's own once it is entered.
  Screen State() const { return state_; }

  // Takes on what `row` says the screen is: its state, which the session then reads
  // as the open screen once it is on top, its caption, object name and menu.
  void Enter(const ScreenRow& row);

 private:
  class Session& session_;
  Screen state_ = Screen::Main;
};
