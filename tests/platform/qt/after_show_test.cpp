#include "platform/qt/after_show.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gui_fixture.h"

namespace {

// Runs the event loop until `done` or `ms` have passed.
void RunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Window {
  Window() {
    frame = std::make_unique<QWidget>();
    client = new QWidget(frame.get());
    button = new QPushButton(QStringLiteral("first"), client);
    button->setFocusPolicy(Qt::TabFocus);
  }
  std::unique_ptr<QWidget> frame;
  QWidget* client = nullptr;
  QPushButton* button = nullptr;
};

// The jobs run once each, in order, whether the window is made active or never is,
// and not at all once the window is gone.
TEST(AfterShow, JobsRunOnceActiveOrAfterAWaitAndNeverWithoutTheirWindow) {
  {
    Window w;
    w.frame->show();
    w.frame->activateWindow();
    RunUntil([&] { return w.frame->isActiveWindow(); }, 2000);
    ASSERT_TRUE(w.frame->isActiveWindow());
    std::vector<int> ran;
    RunWhenFirstPictureIsWhole(w.client, {[&] { ran.push_back(1); }, [&] { ran.push_back(2); }});
    EXPECT_TRUE(ran.empty());  // from the event loop, never inside the paint
    RunUntil([&] { return !ran.empty(); }, 150);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // an active window does not wait
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(ran.size(), 2u);
  }
  {
    Window w;  // never shown, so never active
    int ran = 0;
    RunWhenFirstPictureIsWhole(w.client, {[&] { ++ran; }});
    SettleEvents();
    EXPECT_EQ(ran, 0);
    RunUntil([&] { return ran > 0; }, 2000);
    EXPECT_EQ(ran, 1);
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(ran, 1);
  }
  {
    int ran = 0;
    {
      Window w;
      RunWhenFirstPictureIsWhole(w.client, {[&] { ++ran; }});
    }
    RunUntil([] { return false; }, 400);
    EXPECT_EQ(ran, 0);
  }
}

}  // namespace
