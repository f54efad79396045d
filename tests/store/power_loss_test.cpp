// A power cut at every sync point of a run of saves: every change whose commit
// returned must survive it, and the history must be one of the states the run went
// through, with its log.
//
// The cut comes from an SQLite VFS of this test's own around the system's: what the
// store writes to the database, its -wal or its journal stays in memory until a sync
// asks for it, as in the kernel's page cache; the cut drops whatever was not synced
// and fails every later write. (Files it creates count as made at once, and the
// -shm index, never synced by design, is removed at the cut: SQLite rebuilds it.)

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <memory>

#include "store/history_store.h"
#include "store_fixture.h"

namespace {

struct Image {
  std::string Bytes;  // the file as the running process sees it
};

struct PowerLoss {
  sqlite3_vfs* Real = nullptr;
  std::map<std::string, std::shared_ptr<Image>> Images;
  int Syncs = 0;
  int CutAt = 0;  // the sync that does not happen: the power goes at it; 0: never
  bool Dead = false;

  void Reset(int cutAt) {
    Real = sqlite3_vfs_find(nullptr);
    Images.clear();
    Syncs = 0;
    CutAt = cutAt;
    Dead = false;
  }
  void Cut() {
    Dead = true;
    Images.clear();
  }
};
PowerLoss Power;

struct File {
  sqlite3_file Base;
  sqlite3_file* Real;
  std::shared_ptr<Image> Kept;  // null: passed through (temporary files)
};

File* Of(sqlite3_file* f) {
  return reinterpret_cast<File*>(f);
}
const sqlite3_io_methods* RealMethods(sqlite3_file* f) {
  return Of(f)->Real->pMethods;
}

int Close(sqlite3_file* f) {
  File* file = Of(f);
  const int rc =
      file->Real->pMethods != nullptr ? file->Real->pMethods->xClose(file->Real) : SQLITE_OK;
  sqlite3_free(file->Real);
  file->Kept.reset();
  return rc;
}

int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  File* file = Of(f);
  if (!file->Kept) return RealMethods(f)->xRead(file->Real, out, amount, offset);
  const std::string& bytes = file->Kept->Bytes;
  const auto start = static_cast<std::size_t>(offset);
  const std::size_t have =
      start < bytes.size() ? std::min<std::size_t>(amount, bytes.size() - start) : 0;
  if (have > 0) std::memcpy(out, bytes.data() + start, have);
  if (have < static_cast<std::size_t>(amount)) {
    std::memset(static_cast<char*>(out) + have, 0, static_cast<std::size_t>(amount) - have);
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  File* file = Of(f);
  if (Power.Dead) return SQLITE_IOERR_WRITE;
  if (!file->Kept) return RealMethods(f)->xWrite(file->Real, in, amount, offset);
  std::string& bytes = file->Kept->Bytes;
  const auto start = static_cast<std::size_t>(offset);
  if (bytes.size() < start + static_cast<std::size_t>(amount))
    bytes.resize(start + static_cast<std::size_t>(amount));
  std::memcpy(bytes.data() + start, in, static_cast<std::size_t>(amount));
  return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  File* file = Of(f);
  if (Power.Dead) return SQLITE_IOERR_TRUNCATE;
  if (!file->Kept) return RealMethods(f)->xTruncate(file->Real, size);
  file->Kept->Bytes.resize(static_cast<std::size_t>(size));
  return SQLITE_OK;
}

int Sync(sqlite3_file* f, int flags) {
  File* file = Of(f);
  if (Power.Dead) return SQLITE_IOERR_FSYNC;
  if (++Power.Syncs == Power.CutAt) {
    Power.Cut();
    return SQLITE_IOERR_FSYNC;
  }
  if (!file->Kept) return RealMethods(f)->xSync(file->Real, flags);
  // What the process wrote reaches the disk only now.
  const std::string& bytes = file->Kept->Bytes;
  int rc = RealMethods(f)->xTruncate(file->Real, static_cast<sqlite3_int64>(bytes.size()));
  if (rc == SQLITE_OK && !bytes.empty())
    rc = RealMethods(f)->xWrite(file->Real, bytes.data(), static_cast<int>(bytes.size()), 0);
  return rc == SQLITE_OK ? RealMethods(f)->xSync(file->Real, flags) : rc;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  File* file = Of(f);
  if (!file->Kept) return RealMethods(f)->xFileSize(file->Real, size);
  *size = static_cast<sqlite3_int64>(file->Kept->Bytes.size());
  return SQLITE_OK;
}

int Lock(sqlite3_file* f, int level) {
  return RealMethods(f)->xLock(Of(f)->Real, level);
}
int Unlock(sqlite3_file* f, int level) {
  return RealMethods(f)->xUnlock(Of(f)->Real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return RealMethods(f)->xCheckReservedLock(Of(f)->Real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  // Size hints would grow the real file behind the kept image's back.
  if (op == SQLITE_FCNTL_SIZE_HINT && Of(f)->Kept) return SQLITE_OK;
  return RealMethods(f)->xFileControl(Of(f)->Real, op, arg);
}
int SectorSize(sqlite3_file* f) {
  return RealMethods(f)->xSectorSize(Of(f)->Real);
}
int DeviceCharacteristics(sqlite3_file* f) {
  return RealMethods(f)->xDeviceCharacteristics(Of(f)->Real);
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return RealMethods(f)->xShmMap(Of(f)->Real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealMethods(f)->xShmLock(Of(f)->Real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  RealMethods(f)->xShmBarrier(Of(f)->Real);
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return RealMethods(f)->xShmUnmap(Of(f)->Real, deleteFlag);
}

// Version 2: no memory-mapped reads, which would go around xRead.
const sqlite3_io_methods Methods = {2,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    nullptr,
                                    nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  file->Base.pMethods = nullptr;
  new (&file->Kept) std::shared_ptr<Image>();
  file->Real = static_cast<sqlite3_file*>(sqlite3_malloc(Power.Real->szOsFile));
  if (file->Real == nullptr) return SQLITE_NOMEM;
  std::memset(file->Real, 0, static_cast<std::size_t>(Power.Real->szOsFile));
  const int rc = Power.Real->xOpen(Power.Real, name, file->Real, flags, outFlags);
  if (rc != SQLITE_OK) {
    sqlite3_free(file->Real);
    return rc;
  }
  if (name != nullptr &&
      (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0) {
    auto& image = Power.Images[name];
    if (!image) {
      image = std::make_shared<Image>();
      sqlite3_int64 size = 0;
      file->Real->pMethods->xFileSize(file->Real, &size);
      image->Bytes.resize(static_cast<std::size_t>(size));
      if (size > 0)
        file->Real->pMethods->xRead(file->Real, image->Bytes.data(), static_cast<int>(size), 0);
    }
    file->Kept = image;
  }
  file->Base.pMethods = &Methods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (Power.Dead) return SQLITE_IOERR_DELETE;
  Power.Images.erase(name);
  return Power.Real->xDelete(Power.Real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Power.Real->xAccess(Power.Real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return Power.Real->xFullPathname(Power.Real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return Power.Real->xDlOpen(Power.Real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
  Power.Real->xDlError(Power.Real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))() {
  return Power.Real->xDlSym(Power.Real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
  Power.Real->xDlClose(Power.Real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return Power.Real->xRandomness(Power.Real, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
  return Power.Real->xSleep(Power.Real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return Power.Real->xCurrentTime(Power.Real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return Power.Real->xGetLastError(Power.Real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return Power.Real->xCurrentTimeInt64(Power.Real, out);
}

constexpr const char* VfsName = "powerloss";

void Register() {
  static sqlite3_vfs vfs = [] {
    Power.Reset(0);
    sqlite3_vfs v{};
    v.iVersion = 2;
    v.szOsFile = static_cast<int>(sizeof(File));
    v.mxPathname = Power.Real->mxPathname;
    v.zName = VfsName;
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = GetLastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    return v;
  }();
  if (sqlite3_vfs_find(VfsName) == nullptr) sqlite3_vfs_register(&vfs, 0);
}

using PowerLossTest = TempDir;

// The run: new draws and corrections to numbers the draws never held, an undo, and
// the close that folds the -wal file in. Returns the states after each committed
// change, the first being the state before the run.
std::vector<std::vector<DrawRow>> RunUntilTheCut(const std::filesystem::path& file) {
  std::vector<std::vector<DrawRow>> committed;
  HistoryStore store(file, VfsName);
  auto loaded = store.Load();
  if (!loaded) return committed;
  std::vector<DrawRow> rows = loaded->Rows;
  committed.push_back(rows);
  for (int step = 0; step < 8; ++step) {
    int index = static_cast<int>(rows.size());
    const DrawRow numbers{static_cast<std::uint8_t>(step + 1), 20, 21, 22, 23};
    if (step % 2 == 0) {
      rows.push_back(numbers);
    } else {
      index = 100 + step;
      rows[static_cast<std::size_t>(index)] = numbers;
    }
    if (!store.Save(index, numbers, rows).Ok()) return committed;
    committed.push_back(rows);
  }
  const auto undone = store.Undo();
  if (!undone || !*undone) return committed;
  // The undo takes back the newest change: the history is the one before it.
  committed.push_back(committed[committed.size() - 2]);
  static_cast<void>(store.Close());
  return committed;
}

TEST_F(PowerLossTest, EveryReturnedCommitSurvivesACutAtAnySync) {
  Register();
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(300, 40)).Ok());
  const std::string pristine = ReadBytes(file);

  // One run without a cut counts the syncs; then one run for each, and one cut after
  // the run has ended (what a store that never syncs would lose).
  Power.Reset(0);
  const auto all = RunUntilTheCut(file);
  ASSERT_EQ(all.size(), 10u);
  const int syncs = Power.Syncs;
  std::cout << syncs << " sync points\n";
  for (int cut = 1; cut <= syncs + 1; ++cut) {
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"})
      std::filesystem::remove(file.string() + side, ec);
    WriteBytes(file, pristine);
    Power.Reset(cut <= syncs ? cut : 0);
    const auto committed = RunUntilTheCut(file);
    Power.Cut();
    // The -shm index is memory, not data: after a power cut it is gone.
    std::filesystem::remove(file.string() + "-shm", ec);
    Power.Dead = false;

    HistoryStore reader(file);
    const auto after = reader.Load();
    ASSERT_TRUE(after.Ok()) << "cut at sync " << cut << ": " << after.Error();
    ASSERT_FALSE(committed.empty());
    const std::size_t returned = committed.size() - 1;
    const bool last = after->Rows == all[returned];
    const bool inFlight = returned + 1 < all.size() && after->Rows == all[returned + 1];
    ASSERT_TRUE(last || inFlight) << "cut at sync " << cut << " of " << syncs << ": " << returned
                                  << " changes had returned; found " << after->Rows.size()
                                  << " draws";
    const auto log = reader.Log();
    ASSERT_TRUE(log.Ok()) << log.Error();
    // One log row per draw the replace wrote, then one per change of the run.
    std::size_t changes = 0;
    for (const LogEntry& e : *log) changes += e.Kind == "replace" ? 0 : 1;
    EXPECT_EQ(changes, last ? returned : returned + 1) << "cut at sync " << cut;
  }
}

}  // namespace
