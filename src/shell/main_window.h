#pragma once

#include "platform/window/window.h"
#include "shell/screen_state.h"

struct ScreenRow;

// The main window and the base of every screen: all of them share one command table
// (Command below), and a screen overrides only its painting, and where it needs them
// a mouse handler, its own save button and its in-place refresh operation.
// What RepaintScreen invalidates: everything above the buttons, inside the frame.
constexpr Rect RepaintArea{3, 3, 637, 394};

class TMainWindow : public TWindow {
 public:
  explicit TMainWindow(TWindow* parent);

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

  // The in-place refresh operations, reached by direct call and by the commands
  // 11115..11119; each draws through its own device context. Only the screen that
  // owns one overrides it.
  virtual void DrawDatePanel() {}
  virtual void RefreshPatterns() {}
  virtual void RefreshSkippingTable() {}
  virtual void RefreshEntryPanel() {}
  // A figure computed on a worker is ready (command 11119): the screen draws in place
  // the lines that showed "computing..." for it.
  virtual void FigureReady() {}

  // Screen::Main for the main window; a screen's own once it is entered.
  Screen State() const { return state_; }

  // Takes on what `row` says the screen is: its state, which ScreenState then names
  // as the open screen, its caption, object name and menu.
  void Enter(const ScreenRow& row);

 private:
  Screen state_ = Screen::Main;
};
