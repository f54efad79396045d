// A user enters the next draw by real clicks, quits, starts again: the draw is there
// and the Frequency Analyzer counts it.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analysis/frequency_analysis.h"
#include "app/program_screens.h"
#include "app/startup_history.h"
#include "app/store_location.h"
#include "entry/entry_selection.h"
#include "gui_fixture.h"
#include "shell/draw_saving.h"
#include "support/live_session.h"
#include "support/message_text.h"

namespace {

class StoreFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pentivo-flow-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir_.string()));
  }
  void TearDown() override {
    Live().Shutdown();
    SettleEvents();
    SetPlatform(nullptr);
    store_.Close();
    qputenv("XDG_DATA_HOME", previous_);
    std::filesystem::remove_all(dir_);
    LoadDeliveredHistory(Live().Draws);
  }

  // One run of the program up to its main window.
  void StartProgram() {
    static_cast<void>(store_.Load(Live()));
    SetPlatform(&system_);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
    SettleEvents();
  }
  void QuitProgram() {
    Live().Shutdown();
    SettleEvents();
    SetPlatform(nullptr);
    store_.Close();
  }

  void ClickButton(int id) {
    QtWindowHost* host = system_.HostOf(*Live().TopWindow());
    ASSERT_NE(host, nullptr);
    auto* button = host->Client()->findChild<QPushButton*>(QStringLiteral("button-%1").arg(id),
                                                           Qt::FindDirectChildrenOnly);
    ASSERT_NE(button, nullptr) << "no button-" << id;
    QTest::mouseClick(button, Qt::LeftButton);
    SettleEvents();
  }

  // The grid runs down its five columns of seven: 1..7 in the first.
  void ClickNumber(int n) {
    QtWindowHost* host = system_.HostOf(*Live().TopWindow());
    ASSERT_NE(host, nullptr);
    const QPoint at(41 * ((n - 1) / 7) + 92, 39 * ((n - 1) % 7) + 158);
    ASSERT_EQ(EntryNumberAt(at.x(), at.y()), n);
    QTest::mouseClick(host->Client(), Qt::LeftButton, {}, at);
    SettleEvents();
  }

  std::filesystem::path dir_;
  QByteArray previous_;
  QtWindowSystem system_;
  StartupStore store_;
};

TEST_F(StoreFlowTest, AnEnteredDrawIsThereAfterARestart) {
  StartProgram();
  ASSERT_EQ(UserStoreFile().parent_path().parent_path(), dir_);
  const int before = Live().Draws.Count();
  const auto countsBefore = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 5).Counts;

  ClickButton(1006);  // "Enter New or Change Old Data"
  ASSERT_EQ(Live().State(), Screen::EntryDate);
  ClickButton(1022);  // "1 Draw Ahead": the next draw
  ClickButton(1020);  // "Enter/Change Data"
  ASSERT_EQ(Live().State(), Screen::DataEntry);
  const DrawRow entered{4, 9, 15, 23, 31};
  for (int n : entered) ClickNumber(n);
  ClickButton(1000);  // "Save New Data and Exit"
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Count(), before + 1);
  EXPECT_TRUE(std::filesystem::exists(UserStoreFile()));
  QuitProgram();
  // Leaving folds the -wal file into the store: nothing is left beside it that a moved
  // or replaced store could be read with.
  for (const char* side : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(UserStoreFile().string() + side)) << side;

  // A fresh start reads the file, not what is still in memory.
  LoadDeliveredHistory(Live().Draws);
  ASSERT_EQ(Live().Draws.Count(), 820);
  StartProgram();
  EXPECT_EQ(Live().Draws.Count(), before + 1);
  EXPECT_EQ(Live().Draws.All().back(), entered);
  ClickButton(1000);  // "Frequency Analyses"
  ASSERT_EQ(Live().State(), Screen::Frequency);
  ClickButton(721);  // "12 Draws"
  const auto countsAfter = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 5).Counts;
  for (int n : entered) EXPECT_GE(countsAfter[static_cast<std::size_t>(n)], 1) << n;
  // The oldest of the twelve left the span as the new draw came in.
  const DrawRow& leaving = DeliveredHistory()[808];
  for (int n = 1; n <= 35; ++n) {
    int expected = countsBefore[static_cast<std::size_t>(n)];
    for (int e : entered) expected += e == n;
    for (int l : leaving) expected -= l == n;
    EXPECT_EQ(countsAfter[static_cast<std::size_t>(n)], expected) << n;
  }
}

// A damaged file at start-up: the program says which file and what is wrong, runs on
// the delivered history, and a later save says why it cannot write over that file.
TEST_F(StoreFlowTest, ADamagedFileIsReportedKeptAndNeverOverwritten) {
  const auto file = UserStoreFile();
  std::filesystem::create_directories(file.parent_path());
  {
    std::ofstream out(file, std::ios::binary);
    out << std::string(3000, 'x');
  }
  const std::string problem = store_.Load(Live()).Error();
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("not an SQLite database"), std::string::npos) << problem;
  EXPECT_EQ(Live().Draws.Count(), 820);
  EXPECT_EQ(LiveDraws(), DeliveredHistory());

  const Result<Status> saved = SaveDraw(Live(), NextDrawRow, DrawRow{1, 2, 3, 4, 5});
  ASSERT_TRUE(saved.Ok());
  EXPECT_NE(saved->Error().find("only until the program ends"), std::string::npos)
      << saved->Error();
  // Plain sentences: what is wrong and where, then what to do; never a bracket in a
  // bracket, however the reasons are worded.
  for (const std::string& message : {problem, saved->Error()}) {
    EXPECT_LE(BracketDepth(message), 1) << message;
    EXPECT_TRUE(message.ends_with(".")) << message;
  }
  EXPECT_NE(problem.find("move it away"), std::string::npos) << problem;
  EXPECT_EQ(std::filesystem::file_size(file), 3000u);
}

// A folder the program cannot write (a read-only bind mount, which needs root) that
// already holds the lock file: the user's draws are shown, one message says why
// nothing can be saved, and a save stays in memory only. The file is left as it was.
TEST_F(StoreFlowTest, AFolderThatCannotBeWrittenShowsTheUsersDraws) {
  if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
    GTEST_SKIP() << "needs root for a read-only bind mount";
  ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
  const auto file = UserStoreFile();
  std::filesystem::create_directories(file.parent_path());
  static_cast<void>(store_.Load(Live()));
  const Result<Status> first = SaveDraw(Live(), NextDrawRow, DrawRow{1, 2, 3, 4, 5});
  ASSERT_TRUE(first.Ok() && first->Ok());
  store_.Close();
  const auto size = std::filesystem::file_size(file);
  const std::string folder = file.parent_path().string();
  ASSERT_EQ(::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
  ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr),
            0);

  LoadDeliveredHistory(Live().Draws);
  const std::string problem = store_.Load(Live()).Error();
  EXPECT_EQ(Live().Draws.Count(), 821) << problem;
  EXPECT_NE(problem.find("Your draws are shown, but new draws cannot be saved"), std::string::npos)
      << problem;
  EXPECT_NE(problem.find(folder + " cannot be written (Read-only file system)"), std::string::npos)
      << problem;
  const Result<Status> saved = SaveDraw(Live(), NextDrawRow, DrawRow{6, 7, 8, 9, 10});
  ASSERT_TRUE(saved.Ok());
  EXPECT_FALSE(saved->Ok());
  EXPECT_FALSE(saved->Error().empty());
  store_.Close();
  ::umount2(folder.c_str(), MNT_DETACH);
  EXPECT_EQ(std::filesystem::file_size(file), size);
}

}  // namespace
