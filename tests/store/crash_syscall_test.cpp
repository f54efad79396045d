// Every writer of the draws killed at every file system call in turn: the program's
// save of a new draw, of a correction and its first save (which creates the store),
// and the data tool's import, --replace, restore and undo, and its writes of tickets
// and of the prize table. After each kill the next
// reader must load the store without refusal and find the history and its change log
// whole, as they were before the change or after it, never a mix.
//
// The kills come from strace's fault injection (SIGKILL on entry to the N-th call of a
// system call). The calls the process makes before it touches the data folder (loading
// libraries and the like) are left out: they cannot change the draws.
//
// Some 700 kills a writer, each a start of a traced process that strace stops at every
// call it makes: on a busy machine a kill waits mostly for the CPU after each stop and
// for the disk, so the kills run side by side, each in a data folder of its own.
// (strace's seccomp filter, which would stop only at the calls counted, does not
// inject the kill in the strace of Debian 12.)

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "model/delivered_history.h"
#include "store/history_store.h"
#include "store/history_store_tickets.h"
#include "store/sqlite_db.h"
#include "store/store_backups.h"
#include "store/store_lock.h"
#include "store_fixture.h"

namespace {

// The file system calls SQLite and the store make; each is killed at every call.
constexpr const char* FileSyscalls =
    "openat,close,read,pread64,write,pwrite64,fsync,fdatasync,rename,renameat2,unlink,unlinkat,"
    "ftruncate,fcntl,flock,mkdir,newfstatat,fstat,lseek,access,getdents64,fchmod,mmap,munmap";

// The history, the tickets, the prize table and their logs, without the times, which
// differ from run to run.
struct StoreState {
  bool Exists = false;
  std::vector<DrawRow> Rows;
  std::vector<std::string> Log;
  std::vector<Ticket> Tickets;
  PrizeTable Prizes;
  bool operator==(const StoreState&) const = default;
};

std::string Describe(const StoreState& s) {
  return std::to_string(s.Rows.size()) + " draws, " + std::to_string(s.Log.size()) + " log rows, " +
         std::to_string(s.Tickets.size()) + " tickets";
}

std::string PlainRowsText(const std::vector<DrawRow>& rows) {
  std::string text;
  for (const DrawRow& r : rows) text += NumbersText(r) + "\n";
  return text;
}

struct Writer {
  const char* Name;
  bool NeedsTool;  // runs pentivo-data rather than the program's save
  // Makes the starting state in the data folder and returns the command's arguments
  // (STORE stands for the store's path).
  std::function<std::string(const std::filesystem::path& data, const std::filesystem::path& in)>
      Prepare;
};
void PrintTo(const Writer& w, std::ostream* os) {
  *os << w.Name;
}

const std::vector<DrawRow>& Base() {
  static const auto rows = RandomDraws(300, 90);
  return rows;
}

void MakeBase(const std::filesystem::path& data) {
  ASSERT_TRUE(HistoryStore(data / "draws.sqlite").ReplaceAll(Base()).Ok());
}

const Writer Writers[] = {
    {"NewDraw", false,
     [](const auto& data, const auto&) {
       MakeBase(data);
       return std::string("STORE new");
     }},
    {"Correction", false,
     [](const auto& data, const auto&) {
       MakeBase(data);
       EXPECT_NE(Base()[250], (DrawRow{30, 31, 32, 33, 34}));
       return std::string("STORE correction");
     }},
    {"FirstSave", false,
     [](const auto& data, const auto&) {
       std::filesystem::create_directories(data);
       return std::string("STORE new");
     }},
    // A store of an older build: rollback journal, no log. The save switches it to WAL
    // and adds the log first, each of which can be cut off as well.
    {"NewDrawOnAnOldStore", false,
     [](const auto& data, const auto&) {
       std::filesystem::create_directories(data);
       Database db((data / "draws.sqlite").string(), Database::Mode::Create);
       db.Exec("PRAGMA application_id = " + std::to_string(StoreApplicationId));
       db.Exec("PRAGMA user_version = 1");
       db.Exec(
           "CREATE TABLE draws (idx INTEGER PRIMARY KEY, n1 INTEGER NOT NULL, n2 INTEGER NOT "
           "NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL) STRICT");
       Transaction t(db);
       Statement insert = db.Prepare("INSERT INTO draws VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
       for (std::size_t i = 0; i < Base().size(); ++i) {
         insert.Bind(1, static_cast<std::int64_t>(i));
         for (int j = 0; j < 5; ++j) insert.Bind(j + 2, Base()[i][static_cast<std::size_t>(j)]);
         insert.Step();
         insert.Reset();
       }
       t.Commit();
       return std::string("STORE new");
     }},
    {"Import", true,
     [](const auto& data, const auto& in) {
       MakeBase(data);
       auto longer = Base();
       for (const DrawRow& r : RandomDraws(40, 91)) longer.push_back(r);
       WriteBytes(in / "longer.csv", PlainRowsText(longer));
       return "import " + (in / "longer.csv").string();
     }},
    {"Replace", true,
     [](const auto& data, const auto& in) {
       MakeBase(data);
       WriteBytes(in / "other.csv", PlainRowsText(RandomDraws(280, 92)));
       return "import --replace " + (in / "other.csv").string();
     }},
    {"Restore", true,
     [](const auto& data, const auto&) {
       MakeBase(data);
       std::filesystem::create_directories(data / BackupFolderName);
       const auto name = "draws-20260101T000000Z.sqlite";
       EXPECT_TRUE(CreateStoreFile(data / BackupFolderName / name, RandomDraws(260, 93), {},
                                   ChangeKind::Replace, "delete", nullptr)
                       .Ok());
       return std::string("restore ") + name;
     }},
    {"Undo", true,
     [](const auto& data, const auto&) {
       MakeBase(data);
       HistoryStore store(data / "draws.sqlite");
       EXPECT_TRUE(store.Replace(RandomDraws(310, 94), ChangeKind::Import).Ok());
       EXPECT_TRUE(store.Close().Ok());
       return std::string("undo");
     }},
    {"TicketAdd", true,
     [](const auto& data, const auto&) {
       MakeBase(data);
       return std::string("tickets add 3 9 17 28 35 --draw 290 --draws 20 --price 1.50");
     }},
    // The first ticket without a store: the file is made first, then the ticket added.
    {"FirstTicket", true,
     [](const auto& data, const auto&) {
       std::filesystem::create_directories(data);
       return std::string("tickets add 3 9 17 28 35");
     }},
    {"TicketImport", true,
     [](const auto& data, const auto& in) {
       MakeBase(data);
       WriteBytes(in / "tickets.csv",
                  "id,label,first_draw,draws,price,n1,n2,n3,n4,n5\n"
                  ",a,10,5,1,1,2,3,4,5\n,b,200,100,2.50,6,7,8,9,10\n,c,300,1,0,31,32,33,34,35\n");
       return "tickets import " + (in / "tickets.csv").string();
     }},
    {"TicketUndo", true,
     [](const auto& data, const auto&) {
       MakeBase(data);
       HistoryStore store(data / "draws.sqlite");
       Ticket t;
       t.Numbers = {1, 2, 3, 4, 5};
       t.FirstDraw = 250;
       t.Draws = 3;
       EXPECT_TRUE(AddStoredTickets(store, std::span<const Ticket>(&t, 1)).Ok());
       EXPECT_TRUE(RemoveStoredTicket(store, 1).Ok());
       EXPECT_TRUE(store.Close().Ok());
       return std::string("undo");
     }},
    {"PrizesSet", true,
     [](const auto& data, const auto&) {
       MakeBase(data);
       return std::string("prizes set 2=1 3=5 4=100 5=50000 --currency EUR");
     }},
};

// Runs `command` by the shell with its output to `out` and no input; its exit code,
// or 128 + the signal that ended it. Safe from several threads at once (std::system is
// not: it changes the process's signal handling while it waits).
int RunShell(const std::string& command, const std::filesystem::path& out) {
  const std::string line = command + " >" + out.string() + " 2>&1 </dev/null";
  std::string shell = "/bin/sh", dashC = "-c", text = line;
  char* argv[] = {shell.data(), dashC.data(), text.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// One kill: the N-th call of one system call.
struct KillPoint {
  std::string Call;
  int Nth = 0;
};

// What one kill left: the writer's exit code and what the next reader found.
struct KillOutcome {
  bool Done = false;
  int Code = 0;
  bool Readable = false;
  std::string Refusal;
  StoreState Found;
};

class CrashAtEverySyscall : public TempDir, public ::testing::WithParamInterface<Writer> {
 protected:
  // Each kill running at the same time has a folder of its own (`slot`): the data
  // folder, the data tool's XDG_DATA_HOME above it, and the writer's output.
  std::filesystem::path Slot(int i) const { return Path("slot" + std::to_string(100 + i)); }
  static std::filesystem::path Data(const std::filesystem::path& slot) {
    return slot / "data" / "QX";
  }

  // What follows strace's own options: its environment and the writer's command line.
  // The leak checker of a sanitizer build cannot run under ptrace and would fail the
  // writer on exit, so it is off for the traced writer.
  std::string Command(const std::filesystem::path& slot) const {
    const std::string environment = "-E ASAN_OPTIONS=detect_leaks=0 ";
#ifdef PENTIVO_DATA_TOOL
    if (GetParam().NeedsTool)
      return environment + "-E XDG_DATA_HOME=" + (slot / "data").string() +
             " " PENTIVO_DATA_TOOL " " + arguments_;
#endif
    std::string arguments = arguments_;
    arguments.replace(arguments.find("STORE"), 5, (Data(slot) / "draws.sqlite").string());
    return environment + std::string(PENTIVO_STORE_WRITER) + " " + arguments;
  }

  void Reset(const std::filesystem::path& slot) const {
    std::filesystem::remove_all(slot / "data");
    std::filesystem::create_directories(slot);
    std::filesystem::copy(Path("pristine"), slot / "data",
                          std::filesystem::copy_options::recursive);
  }

  // What the next reader finds, read the way the program reads it: under the lock.
  static ::testing::AssertionResult Read(const std::filesystem::path& slot, StoreState& state) {
    StoreLock lock;
    if (lock.Acquire(Data(slot), "reader") != StoreLock::Outcome::Acquired)
      return ::testing::AssertionFailure() << "the lock is still held: " << lock.Holder();
    HistoryStore store(Data(slot) / "draws.sqlite");
    const auto loaded = store.Load();
    if (!loaded) return ::testing::AssertionFailure() << "refused: " << loaded.Error();
    state.Exists = loaded->Exists;
    state.Rows = loaded->Rows;
    const auto log = store.Log();
    if (!log) return ::testing::AssertionFailure() << "log refused: " << log.Error();
    state.Log.clear();
    for (const LogEntry& e : *log)
      state.Log.push_back(std::to_string(e.Change) + " " + e.Kind + " " + std::to_string(e.Index) +
                          " " + NumbersText(e.Old) + " " + NumbersText(e.New) +
                          (e.Undone ? " undone" : ""));
    const auto tickets = StoredTickets(store);
    const auto prizes = StoredPrizes(store);
    const auto ticketLog = StoredTicketLog(store);
    if (!tickets || !prizes || !ticketLog)
      return ::testing::AssertionFailure()
             << "tickets refused: " << tickets.Error() << prizes.Error() << ticketLog.Error();
    state.Tickets = *tickets;
    state.Prizes = *prizes;
    for (const TicketLogEntry& e : *ticketLog)
      state.Log.push_back(std::to_string(e.Change) + " " + e.Kind + " " + std::to_string(e.Ticket) +
                          " " + e.Old.value_or("-") + " " + e.New.value_or("-") +
                          (e.Undone ? " undone" : ""));
    return ::testing::AssertionSuccess();
  }

  // Runs every kill, as many at a time as `slots`; a slot stops taking kills once
  // one has left the store refused or mixed, so a fault is reported soon.
  std::vector<KillOutcome> KillAll(const std::vector<KillPoint>& points, int slots,
                                   const StoreState& before, const StoreState& after) const {
    std::vector<KillOutcome> outcomes(points.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> broken{false};
    auto work = [&](const std::filesystem::path& slot) {
      for (std::size_t i = next++; i < points.size() && !broken; i = next++) {
        const KillPoint& p = points[i];
        KillOutcome& o = outcomes[i];
        Reset(slot);
        o.Code = RunShell("strace -f -o /dev/null -e trace=" + p.Call + " -e inject=" + p.Call +
                              ":signal=KILL:when=" + std::to_string(p.Nth) + " " + Command(slot),
                          slot / "out");
        const auto read = Read(slot, o.Found);
        o.Readable = read;
        if (!read) o.Refusal = read.message();
        if (!o.Found.Exists && !before.Exists) o.Found = {};
        o.Done = true;
        if (!o.Readable || (o.Found != before && o.Found != after)) broken = true;
      }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < slots; ++i) threads.emplace_back(work, Slot(i));
    for (std::thread& t : threads) t.join();
    return outcomes;
  }

  std::string arguments_;
};

// Kills side by side: a kill waits mostly for the CPU and the disk, so more of them
// than there are cores still go faster, up to a point on a machine that runs the
// rest of the tests as well.
int KillSlots() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
}

TEST_P(CrashAtEverySyscall, LeavesTheHistoryBeforeOrAfterTheChangeWhole) {
  if (RunShell("strace -V", Path("out")) != 0) GTEST_SKIP() << "strace is not installed";
#ifndef PENTIVO_DATA_TOOL
  if (GetParam().NeedsTool) GTEST_SKIP() << "pentivo-data is not built";
#endif
  std::filesystem::create_directories(Path("in"));
  std::filesystem::create_directories(Path("pristine") / "QX");
  arguments_ = GetParam().Prepare(Path("pristine") / "QX", Path("in"));
  ASSERT_FALSE(HasFatalFailure());

  const auto slot = Slot(0);
  Reset(slot);
  StoreState before;
  ASSERT_TRUE(Read(slot, before));
  if (!std::filesystem::exists(Path("pristine") / "QX" / "draws.sqlite")) before = {};
  Reset(slot);
  // The reference run, traced: the change as it goes when nothing stops it.
  const auto trace = Path("trace.log");
  ASSERT_EQ(
      RunShell("strace -f -o " + trace.string() + " -e trace=" + FileSyscalls + " " + Command(slot),
               slot / "out"),
      0)
      << Command(slot) << ": " << ReadBytes(slot / "out");
  StoreState after;
  ASSERT_TRUE(Read(slot, after));
  ASSERT_TRUE(before != after) << "the change changes nothing";

  // Per system call: how many come before the first touch of the data folder, and how
  // many in all.
  std::map<std::string, std::pair<int, int>> calls;
  {
    std::ifstream in(trace);
    const std::regex call(R"(^\d+\s+(\w+)\()");
    bool started = false;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, call)) continue;
      started = started || line.find(Data(slot).string()) != std::string::npos;
      auto& [skipped, total] = calls[m[1].str()];
      ++total;
      if (!started) ++skipped;
    }
  }
  std::vector<KillPoint> points;
  for (const auto& [name, counts] : calls) {
    for (int n = counts.first + 1; n <= counts.second; ++n) points.push_back({name, n});
  }

  const std::vector<KillOutcome> outcomes = KillAll(points, KillSlots(), before, after);
  int kills = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const KillOutcome& o = outcomes[i];
    if (!o.Done) continue;  // left out after a fault elsewhere
    const std::string where = "killed at " + points[i].Call + " #" + std::to_string(points[i].Nth);
    kills += o.Code == 128 + SIGKILL ? 1 : 0;
    ASSERT_TRUE(o.Readable) << where << ": " << o.Refusal;
    const bool whole = o.Found == before || o.Found == after;
    ASSERT_TRUE(whole) << where << ": found " << Describe(o.Found) << ", before "
                       << Describe(before) << ", after " << Describe(after);
  }
  EXPECT_GT(kills, 10) << "the kills did not happen";
  std::cout << GetParam().Name << ": " << kills << " kills of " << points.size() << " in "
            << KillSlots() << " slots\n";
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashAtEverySyscall, ::testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
