// store_writer FILE KIND: one save of the program, the way the program makes it (the
// lock beside the store, Load, Save, Close), for the crash tests to kill at every
// file system call. KIND is "new" (the next draw) or "correction" (draw 250). Exit 0
// when the save is committed, 2 with the reason on stderr when it is refused.

#include <cstdio>
#include <string>

#include "store/history_store.h"
#include "store/store_lock.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: store_writer FILE new|correction\n", stderr);
    return 2;
  }
  const std::filesystem::path file = argv[1];
  const std::string kind = argv[2];
  StoreLock lock;
  if (lock.Acquire(file.parent_path(), "store_writer") != StoreLock::Outcome::Acquired) {
    std::fprintf(stderr, "store_writer: cannot lock: %s%s\n", lock.Holder().c_str(),
                 lock.Error().c_str());
    return 2;
  }
  HistoryStore store(file);
  auto loaded = store.Load();
  if (!loaded) {
    std::fprintf(stderr, "store_writer: %s\n", loaded.Error().c_str());
    return 2;
  }
  std::vector<DrawRow> rows = loaded->Rows;
  // Numbers that differ from every draw's old ones, so a torn write would show.
  const DrawRow numbers{30, 31, 32, 33, 34};
  const int index = kind == "new" ? static_cast<int>(rows.size()) : 250;
  if (kind == "new")
    rows.push_back(numbers);
  else
    rows[static_cast<std::size_t>(index)] = numbers;
  const Status saved = store.Save(index, numbers, rows);
  if (!saved) {
    std::fprintf(stderr, "store_writer: %s\n", saved.Error().c_str());
    return 2;
  }
  const Status closed = store.Close();
  return closed ? 0 : 2;
}
