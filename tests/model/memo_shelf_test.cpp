#include "model/memo_shelf.h"

#include <gtest/gtest.h>

#include "model/memo_shelf_other_file.h"  // from tests/

namespace {

// A type of the same name as the other file's, private to this one.
struct Kept {
  int Value = 1;
};

TEST(MemoShelf, TypesOfOneNameInTwoFilesKeepTwoObjects) {
  MemoShelf shelf;
  shelf.Get<Kept>(1).Value = 7;
  KeepInOtherFile(shelf, 1, 8);
  EXPECT_EQ(shelf.Get<Kept>(1).Value, 7);
  EXPECT_EQ(KeptInOtherFile(shelf, 1), 8);
}

TEST(MemoShelf, ANewVersionDropsEveryAnswer) {
  MemoShelf shelf;
  shelf.Get<Kept>(1).Value = 7;
  KeepInOtherFile(shelf, 1, 8);
  EXPECT_EQ(shelf.Get<Kept>(2).Value, 1);
  EXPECT_EQ(KeptInOtherFile(shelf, 2), 0);
}

}  // namespace
