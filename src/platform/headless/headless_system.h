#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/window/window_system.h"

// Windows in memory: each has a 640 x 440 framebuffer and the enabled state of its
// menu items. Paints run when the test (or the renderer) asks for them, as a window
// system runs them when it gets to its paint queue. Dialogs and message boxes are
// recorded and answered as configured.
class HeadlessHost : public WindowHost {
 public:
  explicit HeadlessHost(TWindow& w);
  void InvalidateRect(const Rect& r) override;
  Framebuffer& Surface() override { return surface_; }
  void Present() override { ++presents_; }
  void EnableMenuItem(int id, bool enabled) override;
  bool IsMenuItemEnabled(int id) const override;

  // Runs the window's paint over the pending update region, if any.
  void PaintPending();
  void PaintWhole();
  const Rect& PendingRegion() const { return pending_; }
  int Paints() const { return paints_; }
  int Presents() const { return presents_; }
  bool HasMenuItem(int id) const { return items_.count(id) != 0; }

 private:
  TWindow& window_;
  Framebuffer surface_;
  Rect pending_{};
  std::map<int, bool> items_;
  int paints_ = 0;
  int presents_ = 0;
};

class HeadlessWindowSystem : public WindowSystem {
 public:
  Status CreateWindow(TWindow& w) override;
  void DestroyWindow(TWindow& w) override;
  Status ExecDialog(TWindow& parent, std::string_view name) override;
  bool AskContinueAfterError(TWindow* parent, int code) override;
  void ShowMessage(TWindow* parent, std::string_view caption, std::string_view text) override;
  void Quit(int code) override;

  bool DeliversPosted() const override { return DeliverPosted; }
  void Post(std::function<void()> job) override;
  // Runs the jobs posted so far, as a message loop would (for tests of figures
  // computed on a worker); returns how many ran.
  int RunPosted();

  HeadlessHost* HostOf(const TWindow& w);
  void PaintAll();  // every pending paint, bottom window first

  // What happened, for tests.
  bool ContinueAfterError = true;
  std::vector<int> ErrorCodes;
  std::vector<std::string> Dialogs;  // resource names in the order they were run
  std::vector<std::string> Messages;
  int QuitCode = -1;  // -1 while the program runs
  // Whether long figures go to a worker and are delivered by RunPosted; off, they are
  // computed in place, as the renderer needs them.
  bool DeliverPosted = false;

 private:
  std::vector<std::pair<const TWindow*, std::unique_ptr<HeadlessHost>>> hosts_;
  std::mutex postedGuard_;  // workers post from their own threads
  std::vector<std::function<void()>> posted_;
};
