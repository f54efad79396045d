// A change whose commit succeeded is reported as saved, with a warning, when only a
// step after it fails: the checkpoint that folds the -wal file into the store, here
// made to fail with EIO or a full disk on every later write of the main file. And an
// I/O error is called one, with the system's words, never a damaged file.

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

#include "store/data_operations.h"
#include "store_fixture.h"

namespace {

constexpr const char* VfsName = "fail-after-commit";
std::atomic<int> FailMainWrites{0};  // errno to fail the main file's writes with; 0: none

struct ShimFile {
  sqlite3_file Base;
  sqlite3_file* Real;
  bool Main;
};

sqlite3_vfs* RealVfs() {
  static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  return real;
}
sqlite3_file* R(sqlite3_file* f) {
  return reinterpret_cast<ShimFile*>(f)->Real;
}
const sqlite3_io_methods* M(sqlite3_file* f) {
  return R(f)->pMethods;
}

int Close(sqlite3_file* f) {
  const int rc = M(f) != nullptr ? M(f)->xClose(R(f)) : SQLITE_OK;
  sqlite3_free(R(f));
  return rc;
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (const int error = FailMainWrites.load(); error != 0 && reinterpret_cast<ShimFile*>(f)->Main) {
    errno = error;
    return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  return M(f)->xWrite(R(f), data, amount, offset);
}

const sqlite3_io_methods Methods = {
    3,
    Close,
    [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return M(f)->xRead(R(f), d, n, o); },
    Write,
    [](sqlite3_file* f, sqlite3_int64 size) { return M(f)->xTruncate(R(f), size); },
    [](sqlite3_file* f, int flags) { return M(f)->xSync(R(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(R(f), size); },
    [](sqlite3_file* f, int lock) { return M(f)->xLock(R(f), lock); },
    [](sqlite3_file* f, int lock) { return M(f)->xUnlock(R(f), lock); },
    [](sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(R(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return M(f)->xFileControl(R(f), op, arg); },
    [](sqlite3_file* f) { return M(f)->xSectorSize(R(f)); },
    [](sqlite3_file* f) { return M(f)->xDeviceCharacteristics(R(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return M(f)->xShmMap(R(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
      return M(f)->xShmLock(R(f), offset, n, flags);
    },
    [](sqlite3_file* f) { M(f)->xShmBarrier(R(f)); },
    [](sqlite3_file* f, int remove) { return M(f)->xShmUnmap(R(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
      return M(f)->xFetch(R(f), o, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f)->xUnfetch(R(f), o, p); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(f);
  shim->Base.pMethods = nullptr;
  shim->Real = static_cast<sqlite3_file*>(sqlite3_malloc(RealVfs()->szOsFile));
  if (shim->Real == nullptr) return SQLITE_NOMEM;
  shim->Main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  const int rc = RealVfs()->xOpen(RealVfs(), name, shim->Real, flags, outFlags);
  if (shim->Real->pMethods == nullptr) {
    sqlite3_free(shim->Real);
    return rc;
  }
  shim->Base.pMethods = &Methods;
  return rc;
}

void Register() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v = *RealVfs();
    v.zName = VfsName;
    v.szOsFile = static_cast<int>(sizeof(ShimFile));
    v.xOpen = Open;
    v.pNext = nullptr;
    return v;
  }();
  if (sqlite3_vfs_find(VfsName) == nullptr) sqlite3_vfs_register(&vfs, 0);
}

class AfterCommitTest : public TempDir, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TempDir::SetUp();
    Register();
  }
  void TearDown() override {
    FailMainWrites = 0;
    TempDir::TearDown();
  }
};

TEST_P(AfterCommitTest, AFailedCheckpointIsAWarningBesideASavedChange) {
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(300, 60)).Ok());
  auto rows = RandomDraws(300, 60);
  const auto more = RandomDraws(400, 61);
  rows.insert(rows.end(), more.begin() + 300, more.end());

  HistoryStore store(file, VfsName);
  ASSERT_TRUE(OpenForOperation(store));
  Result<ImportPreview> preview = PreviewImport(store, rows);
  ASSERT_TRUE(preview) << preview.Error();
  // The commit goes to the -wal file; from then on the main file takes no write.
  FailMainWrites = GetParam();
  Result<ChangeDone> done = ApplyImport(store, *preview, ImportChoice::AddNew);
  FailMainWrites = 0;
  ASSERT_TRUE(done) << done.Error();
  EXPECT_EQ(done->Diff.Added, 100);
  ASSERT_FALSE(done->Warning.empty());
  const char* expected = GetParam() == ENOSPC ? "the disk is full" : "Input/output error";
  EXPECT_NE(done->Warning.find(expected), std::string::npos) << done->Warning;
  EXPECT_EQ(done->Warning.find("damaged"), std::string::npos) << done->Warning;

  // The change is there, read back from the -wal file.
  HistoryStore again(file);
  const auto loaded = again.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
}

INSTANTIATE_TEST_SUITE_P(Errors, AfterCommitTest, ::testing::Values(EIO, ENOSPC),
                         [](const auto& info) {
                           return std::string(info.param == EIO ? "Eio" : "Enospc");
                         });

}  // namespace
