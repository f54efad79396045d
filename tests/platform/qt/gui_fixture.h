#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "platform/qt/qt_window_system.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_print.h"

// Runs every pending event, deferred deletions included, so that paints have run
// and closed windows are gone.
inline void SettleEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// Answers the next modal box from inside its own event loop: `act` gets the modal
// widget (nullptr if none came up) and must close it.
inline void WhenModalAppears(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

// The program as it runs: the Qt window system, the delivered history, the main
// window. Windows are found and clicked as a user would.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&system_);
    LoadDeliveredHistory(Live().Draws);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
    SettleEvents();
  }
  void TearDown() override {
    Live().Shutdown();
    SettleEvents();
    SetPlatform(nullptr);
  }

  QtWindowHost* HostOf(const TWindow* w) const { return w ? system_.HostOf(*w) : nullptr; }
  QWidget* FrameOf(const TWindow* w) const { return system_.FrameOf(w); }
  QWidget* MainFrame() const { return FrameOf(Live().MainWindow()); }
  QWidget* TopFrame() const { return FrameOf(Live().TopWindow()); }

  // Controls of one window only: screens are Qt children of their opener's frame.
  QPushButton* Button(const TWindow* w, int id) const {
    QtWindowHost* host = HostOf(w);
    return host ? host->Client()->findChild<QPushButton*>(QStringLiteral("button-%1").arg(id),
                                                          Qt::FindDirectChildrenOnly)
                : nullptr;
  }
  QAction* Action(const TWindow* w, int id) const {
    QtWindowHost* host = HostOf(w);
    return host ? host->MenuBar()->findChild<QAction*>(QStringLiteral("action-%1").arg(id))
                : nullptr;
  }
  // A real mouse click on the button with `id` of `w`, then the events it causes.
  void Click(const TWindow* w, int id) const {
    QPushButton* button = Button(w, id);
    ASSERT_NE(button, nullptr) << "no button-" << id;
    QTest::mouseClick(button, Qt::LeftButton);
    SettleEvents();
  }

  QtWindowSystem system_;
};
