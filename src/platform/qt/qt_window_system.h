#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/qt/frame_spares.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/picture_actions.h"
#include "platform/qt/qt_window_host.h"
#include "platform/qt/window_family.h"
#include "platform/window/window_system.h"

class QWidget;

// The window system on Qt: one top-level frame per program window, modal dialogs and
// message boxes over their parent, and the end of the message loop.
class QtWindowSystem : public WindowSystem {
 public:
  // Needs the application object: it takes the keyboard of every program window.
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  Status CreateWindow(TWindow& w) override;
  void DestroyWindow(TWindow& w) override;
  Status ExecDialog(TWindow& parent, std::string_view name) override;
  bool AskContinueAfterError(TWindow* parent, int code) override;
  void ShowMessage(TWindow* parent, std::string_view caption, std::string_view text) override;
  // Hides every window and ends the message loop with `code`. Before the loop runs
  // (a failed start-up, a test) it is only remembered: Qt would otherwise end every
  // later modal loop at once.
  void Quit(int code) override;
  bool DeliversPosted() const override { return true; }
  // Queued to the application object, which lives on the window's thread.
  void Post(std::function<void()> job) override;

  // Runs the message loop until Quit; returns the code Quit was given. Returns at
  // once when Quit came first.
  int RunMessageLoop();

  QtWindowHost* HostOf(const TWindow& w) const;
  QWidget* FrameOf(const TWindow* w) const;
  // What the picture menu refuses to write over (the draws' own files).
  void SetOutputCheck(OutputCheck check) { outputCheck_ = std::move(check); }
  // The program's frames as one family: minimized, restored and raised together.
  WindowFamily& Family() { return family_; }
  // After `opener` is first shown, makes the frame of a screen over it ahead, so the
  // first screen opened from it finds one ready.
  void PrepareScreenFrame(const TWindow& opener);
  // Runs `job` once `w` has shown its whole first picture (QtWindowHost::AfterFirstShow).
  void AfterFirstPicture(const TWindow& w, std::function<void()> job);
  // The pictures the next new window is made with, instead of fresh ones.
  void UsePicturesForNextWindow(WindowPictures pictures) { readyPictures_ = std::move(pictures); }
  bool QuitRequested() const { return quitCode_ >= 0; }
  int QuitCode() const { return quitCode_; }

 private:
  // `frame` moved to another monitor: it takes that monitor's factor, and the other
  // windows follow it there.
  void ScreenChanged(QWidget& frame);
  // Makes `frame`'s native window, with the window manager's hints for `kind`.
  void MakeNative(WindowFrame& frame, WindowKind kind);

  std::map<const TWindow*, std::unique_ptr<QtWindowHost>> hosts_;
  FrameSpares spares_;
  std::optional<WindowPictures> readyPictures_;
  WindowFamily family_;
  KeyboardRouter keyboard_;
  // While the other windows follow one to another monitor.
  bool following_ = false;
  OutputCheck outputCheck_;
  int quitCode_ = -1;
  bool loopRunning_ = false;
};
