#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "platform/headless/headless_system.h"
#include "shell/screen_state.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_print.h"

// A headless window system that can refuse to make the window of one menu resource,
// as the platform does when that resource is missing.
class ShellTestSystem : public HeadlessWindowSystem {
 public:
  Status CreateWindow(TWindow& w) override {
    if (!FailingMenu.empty() && w.MenuName == FailingMenu)
      return ResourceMissing("menu", w.MenuName);
    return HeadlessWindowSystem::CreateWindow(w);
  }
  std::string FailingMenu;
};

// The program started on the delivered history, with only the main window open.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&system);
    LoadDeliveredHistory(Live().Draws);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
  void TearDown() override {
    Live().Shutdown();
    SetPlatform(nullptr);
  }

  TMainWindow& Main() { return *Live().MainWindow(); }
  TMainWindow& Top() { return *Live().TopWindow(); }
  std::size_t OpenWindows() const { return Live().Windows().size(); }
  HeadlessHost& HostOf(const TWindow& w) { return *system.HostOf(w); }
  // Sends `command` to the top window, runs the paints the window system would run
  // after it, and returns the window then on top: the screen a button opened.
  TMainWindow& CommandAndPaint(int command) {
    Top().Command(command);
    system.PaintAll();
    return Top();
  }

  ShellTestSystem system;
};
