#include "model/memo_shelf_other_file.h"  // from tests/

namespace {

struct Kept {
  int Value = 0;
  int Other = 0;  // another layout than the test's own Kept
};

}  // namespace

void KeepInOtherFile(MemoShelf& shelf, std::uint64_t version, int value) {
  shelf.Get<Kept>(version).Value = value;
}

int KeptInOtherFile(MemoShelf& shelf, std::uint64_t version) {
  return shelf.Get<Kept>(version).Value;
}
