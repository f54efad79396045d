#pragma once

#include <string_view>

#include "platform/window/window.h"

// The error code of a window or dialog that cannot be made (its resource is missing).
constexpr int ErrorWindowNotMade = 3;

// The platform services that are not tied to one window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Makes and shows the platform window of `w` (caption, menu, buttons, stays above
  // w.Parent()), attaches its host and paints it whole. Returns 0, or an error code
  // when the window cannot be made (for example an unknown menu resource).
  virtual int CreateWindow(TWindow& w) = 0;
  // Takes the platform window of `w` away and detaches its host; `w` itself lives on
  // until its owner frees it.
  virtual void DestroyWindow(TWindow& w) = 0;

  // Runs the dialog resource `name` modally over `parent`. Returns 0 when it ended by
  // OK, Esc or its close button, or an error code when it cannot be made.
  virtual int ExecDialog(TWindow& parent, std::string_view name) = 0;

  // "Error code = %d. Continue?" with the caption "Application Error"; true for Yes.
  virtual bool AskContinueAfterError(TWindow* parent, int code) = 0;

  // A warning with an OK button: something went wrong (a draw that cannot be saved, a
  // damaged file).
  virtual void ShowMessage(TWindow* parent, std::string_view caption, std::string_view text) = 0;

  // Ends the message loop; the program exits with `code`.
  virtual void Quit(int code) = 0;
};

// The platform the shell talks to; set once at start-up (or by a test).
WindowSystem& Platform();
void SetPlatform(WindowSystem* system);
