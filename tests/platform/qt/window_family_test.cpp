#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "gui_fixture.h"
#include "platform/qt/raise_server.h"
#include "support/live_session.h"

namespace {

// The window manager's actions as Qt reports them to the frames.
TEST_F(ProgramTest, MinimizingAnyFrameMinimizesTheFamilyAndRestoringOneBringsAllBack) {
  Click(Live().MainWindow(), 1004);
  Click(Live().TopWindow(), 1020);  // three frames: main, date screen, chart
  std::vector<QWidget*> frames;
  for (const auto& w : Live().Windows()) frames.push_back(FrameOf(w.get()));
  ASSERT_EQ(frames.size(), 3u);

  for (QWidget* minimized : frames) {
    minimized->showMinimized();
    SettleEvents();
    for (QWidget* f : frames) EXPECT_TRUE(f->isMinimized()) << f->objectName().toStdString();
    for (QWidget* restored : {frames[0], frames[2]}) {
      restored->showNormal();
      SettleEvents();
      for (QWidget* f : frames) EXPECT_FALSE(f->isMinimized()) << f->objectName().toStdString();
      minimized->showMinimized();
      SettleEvents();
    }
    frames[1]->showNormal();
    SettleEvents();
  }
  for (QWidget* f : frames) EXPECT_TRUE(f->isVisible());
}

TEST_F(ProgramTest, RaisingTheFamilyRestoresItAndActivatesTheOpenScreen) {
  Click(Live().MainWindow(), 1002);
  MainFrame()->showMinimized();
  SettleEvents();
  ASSERT_TRUE(TopFrame()->isMinimized());
  system_.Family().RaiseAll();
  SettleEvents();
  EXPECT_FALSE(MainFrame()->isMinimized());
  EXPECT_FALSE(TopFrame()->isMinimized());
  EXPECT_EQ(system_.Family().Top(), TopFrame());
  EXPECT_EQ(Live().State(), Screen::Conjunction);  // nothing else changed
}

// The second copy's request, from another thread as from another process: the first
// copy answers in its event loop.
class RaiseServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Runs `client` on its own thread while this one serves.
  template <typename F>
  void WhileServing(F client) {
    std::atomic<bool> done = false;
    std::thread t([&] {
      client();
      done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
    SettleEvents();
  }
  // Sends `bytes` as a second copy would and gives what came back within 300 ms.
  std::string Send(const std::string& bytes) {
    const std::string path = (dir_.path() + "/" + RaiseSocketName).toStdString();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string back;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0) {
      pollfd p{fd, POLLIN, 0};
      char got[64];
      ssize_t n = 0;
      while (::poll(&p, 1, 300) > 0 && (n = ::read(fd, got, sizeof got)) > 0)
        back.append(got, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return back;
  }
  QTemporaryDir dir_;
};

TEST_F(RaiseServerTest, AnsweredRequestsRaiseAndNothingElseDoes) {
  RaiseServer server;
  int raised = 0;
  ASSERT_TRUE(server.Listen(dir_.path().toStdString(), [&raised] { ++raised; }));

  bool answered = false;
  WhileServing([&] { answered = AskRunningCopyToRaise(dir_.path().toStdString()); });
  EXPECT_TRUE(answered);
  EXPECT_EQ(raised, 1);

  // Anything but the one word is dropped unanswered.
  for (const std::string junk : {"lower\n", "raise now, please\n", "rai"}) {
    std::string back = "not run";
    WhileServing([&] { back = Send(junk); });
    EXPECT_EQ(back, "") << junk;
  }
  EXPECT_EQ(raised, 1);
  // Only the user may reach the socket, and it stays usable after the junk.
  EXPECT_EQ(QFileInfo(dir_.path() + "/" + RaiseSocketName).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                 QFileDevice::WriteOther),
            QFileDevice::Permissions());
  WhileServing([&] { answered = AskRunningCopyToRaise(dir_.path().toStdString()); });
  EXPECT_TRUE(answered);
  EXPECT_EQ(raised, 2);
}

TEST_F(RaiseServerTest, ALeftoverSocketFileIsReplacedAndNoServerMeansNoAnswer) {
  EXPECT_FALSE(AskRunningCopyToRaise(dir_.path().toStdString(), 300));
  QFile leftover(dir_.path() + "/" + RaiseSocketName);
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();
  RaiseServer server;
  EXPECT_TRUE(server.Listen(dir_.path().toStdString(), [] {}));
  bool answered = false;
  WhileServing([&] { answered = AskRunningCopyToRaise(dir_.path().toStdString()); });
  EXPECT_TRUE(answered);
  EXPECT_EQ(server.Requests(), 1);
}

}  // namespace
