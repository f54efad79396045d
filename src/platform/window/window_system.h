#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/window/window.h"

// The error code of a window or dialog that cannot be made (its resource is missing).
constexpr int ErrorWindowNotMade = 3;

// Why the window or dialog resource `name` cannot be made, with the code the user is
// shown.
inline Failure ResourceMissing(std::string_view kind, std::string_view name) {
  return Fail("the " + std::string(kind) + " resource \"" + std::string(name) + "\" is missing",
              ErrorWindowNotMade);
}

// The platform services that are not tied to one window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Makes and shows the platform window of `w` (caption, menu, buttons, stays above
  // w.Parent()), attaches its host and paints it whole. Fails, with the code the error
  // box shows, when the window cannot be made (for example an unknown menu resource).
  virtual Status CreateWindow(TWindow& w) = 0;
  // Takes the platform window of `w` away and detaches its host; `w` itself lives on
  // until its owner frees it.
  virtual void DestroyWindow(TWindow& w) = 0;

  // Runs the dialog resource `name` modally over `parent` until OK, Esc or its close
  // button ends it. Fails, with the code the error box shows, when it cannot be made.
  virtual Status ExecDialog(TWindow& parent, std::string_view name) = 0;

  // "Error code = %d. Continue?" with the caption "Application Error"; true for Yes.
  virtual bool AskContinueAfterError(TWindow* parent, int code) = 0;

  // A warning with an OK button: something went wrong (a draw that cannot be saved, a
  // damaged file).
  virtual void ShowMessage(TWindow* parent, std::string_view caption, std::string_view text) = 0;

  // Ends the message loop; the program exits with `code`.
  virtual void Quit(int code) = 0;

  // Whether Post delivers: a window system with a message loop runs the jobs posted
  // to it there. Without one (the renderer, the report, most tests) a figure that
  // takes long is computed in place instead, as nothing would draw it later.
  virtual bool DeliversPosted() const = 0;
  // Runs `job` on the window's thread, soon. Called from any thread, through
  // PostToWindowThread.
  virtual void Post(std::function<void()> job) = 0;
};

// The platform the shell talks to; set once at start-up (or by a test).
WindowSystem& Platform();
void SetPlatform(WindowSystem* system);

// Posts `job` to the current platform from any thread (a worker that has finished);
// dropped when no platform is set any more, as at the end of the run.
void PostToWindowThread(std::function<void()> job);
