/*
 * Keeps the open windows in a stack that owns them, main window first. Start fills it, OpenScreen
 * pushes, and CloseScreen moves screens to a second list, which the next OpenScreen or Shutdown
 * frees.
 */
#include "shell/application.h"

#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/window/window_system.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"

Screen ScreenState = Screen::Main;

namespace TAnalyzerApp {
namespace {
std::vector<std::unique_ptr<TMainWindow>> Stack;
// A screen closes from inside its own command handler, so its object is freed only
// later, when no handler of it can still be running.
std::vector<std::unique_ptr<TMainWindow>> Closed;
}  // namespace

Status Start(std::span<const ScreenRow> screens) {
  // A repeated start first takes down the windows of the run before.
  Shutdown();
  UseScreenTable(screens);
  auto main = std::make_unique<TMainWindow>(nullptr);
  ScreenState = Screen::Main;
  BuildRecentWindow();
  GenerateRandomSet();
  TestedNumber = 1;
  Stack.push_back(std::move(main));
  Status made = Platform().CreateWindow(*Stack.back());
  if (!made) {
    // With the stack empty again, MainWindow() and TopWindow() give nullptr after a failed start.
    Stack.clear();
    if (!Platform().AskContinueAfterError(nullptr, made.Code())) Platform().Quit(made.Code());
  }
  return made;
}

void Shutdown() {
  Closed.clear();
  // From the top down, each window is destroyed while its object still exists.
  while (!Stack.empty()) {
    Platform().DestroyWindow(*Stack.back());
    Stack.pop_back();
  }
}

TMainWindow* MainWindow() {
  return Stack.empty() ? nullptr : Stack.front().get();
}
TMainWindow* TopWindow() {
  return Stack.empty() ? nullptr : Stack.back().get();
}
const std::vector<std::unique_ptr<TMainWindow>>& Windows() {
  return Stack;
}

Status OpenScreen(std::unique_ptr<TMainWindow> screen) {
  if (!screen) return {};
  Closed.clear();
  // Taken before the push, as the error box belongs to the window beneath the new screen.
  TMainWindow* opener = TopWindow();
  Stack.push_back(std::move(screen));
  Status made = Platform().CreateWindow(*Stack.back());
  if (!made) {
    Stack.pop_back();
    if (!Platform().AskContinueAfterError(opener, made.Code())) Platform().Quit(made.Code());
  }
  return made;
}

// With main, A and B open, closing A destroys B, then A. A window not in the stack changes
// nothing.
void CloseScreen(TMainWindow& w) {
  for (auto it = Stack.begin(); it != Stack.end(); ++it) {
    if (it->get() != &w) continue;
    // Screens above it go with it, as owned windows do.
    while (Stack.back().get() != &w) {
      Platform().DestroyWindow(*Stack.back());
      Closed.push_back(std::move(Stack.back()));
      Stack.pop_back();
    }
    Platform().DestroyWindow(w);
    Closed.push_back(std::move(Stack.back()));
    Stack.pop_back();
    // The pops have invalidated the iterator, so the loop must not go on.
    return;
  }
}

void SendToMain(int command) {
  if (TMainWindow* main = MainWindow()) main->Command(command);
}

}  // namespace TAnalyzerApp
