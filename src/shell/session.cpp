/*
 * Keeps the open windows on a stack the session owns, the main window first and the open screen
 * last. Start and OpenScreen push a window before creating it on the platform and take it off
 * again if that fails. A screen closed by CloseScreen waits in closed_ until the next OpenScreen
 * or Shutdown frees it.
 */
#include "shell/session.h"

#include "platform/window/window_system.h"
#include "shell/main_window.h"

Session::~Session() {
  Shutdown();
}

Status Session::Start(std::span<const ScreenRow> screens) {
  Shutdown();
  screens_ = screens;
  auto main = std::make_unique<TMainWindow>(*this);
  Pick = NewRandomPick();
  Chosen.TestedNumber = 1;
  stack_.push_back(std::move(main));
  Status made = Platform().CreateWindow(*stack_.back());
  if (!made) {
    stack_.clear();
    if (!Platform().AskContinueAfterError(nullptr, made.Code())) Platform().Quit(made.Code());
  }
  return made;
}

void Session::Shutdown() {
  closed_.clear();
  while (!stack_.empty()) {
    Platform().DestroyWindow(*stack_.back());
    stack_.pop_back();
  }
}

TMainWindow* Session::MainWindow() const {
  return stack_.empty() ? nullptr : stack_.front().get();
}
TMainWindow* Session::TopWindow() const {
  return stack_.empty() ? nullptr : stack_.back().get();
}

Screen Session::State() const {
  const TMainWindow* top = TopWindow();
  return top == nullptr ? Screen::Main : top->State();
}

Status Session::OpenScreen(std::unique_ptr<TMainWindow> screen) {
  if (!screen) return {};
  closed_.clear();
  // Read before the push, so a failure's error box gets the window that stays open, not the screen
  // just freed.
  TMainWindow* opener = TopWindow();
  stack_.push_back(std::move(screen));
  Status made = Platform().CreateWindow(*stack_.back());
  if (!made) {
    stack_.pop_back();
    if (!Platform().AskContinueAfterError(opener, made.Code())) Platform().Quit(made.Code());
  }
  return made;
}

// With main, A and B open, closing A destroys B, then A, and main hears OnTopAgain. A window not
// on the stack changes nothing.
void Session::CloseScreen(TMainWindow& w) {
  for (auto it = stack_.begin(); it != stack_.end(); ++it) {
    if (it->get() != &w) continue;
    // Screens above it go with it, as owned windows do.
    while (stack_.back().get() != &w) {
      Platform().DestroyWindow(*stack_.back());
      closed_.push_back(std::move(stack_.back()));
      stack_.pop_back();
    }
    Platform().DestroyWindow(w);
    closed_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    if (TMainWindow* top = TopWindow()) top->OnTopAgain();
    return;
  }
}
