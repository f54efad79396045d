/*
 * Checks a SQLite-backed store of lottery wheels with real wheels from a seeded search. The tests
 * cover a lookup with no file, which of two wheels for the same pool and guarantee stays, and rows
 * or whole files damaged from outside the store. Damage to rows goes through a second Database in
 * an inner scope, gone before the store reads again.
 */
#include "store/wheel_store.h"

#include <gtest/gtest.h>

#include "store/sqlite_db.h"
#include "store_fixture.h"
#include "wheels/wheel_search.h"

namespace {

class WheelStoreTest : public TempDir {
 protected:
  // The recorded time is a fixed 0.5 s, not the measured one, so that sums of times can be
  // compared exactly.
  StoredWheel Found(NumberMask pool, Guarantee g, std::uint64_t steps, std::uint64_t seed) {
    WheelLimits limits;
    limits.MaxSteps = steps;
    limits.Seconds = 60;
    limits.Seed = seed;
    auto found = FindWheel(pool, g, limits);
    EXPECT_TRUE(found);
    return StoredWheel{pool, g, found->Tickets, seed, 0.5, {}};
  }
  // 4096 - 1 = 4095 has the low twelve bits set: a pool of twelve numbers.
  static constexpr NumberMask Pool = (NumberMask{1} << 12) - 1;
};

TEST_F(WheelStoreTest, NoFileIsNoWheel) {
  const WheelStore store(Path("wheels.sqlite"));
  const auto none = store.Find(Pool, {3, 3});
  // Having no file is a successful read with an empty answer, not an error, and the lookup must
  // not create the file.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
  EXPECT_FALSE(std::filesystem::exists(Path("wheels.sqlite")));
}

TEST_F(WheelStoreTest, KeepsTheSmallerOfTwoAndAddsTheTime) {
  const WheelStore store(Path("deeper/wheels.sqlite"));
  StoredWheel quick = Found(Pool, {3, 3}, 1, 1);
  StoredWheel longer = Found(Pool, {3, 3}, 400000, 2);
  // Without a strict difference in size, the refusal of the larger wheel below would prove
  // nothing.
  ASSERT_LT(longer.Tickets.size(), quick.Tickets.size());
  ASSERT_TRUE(*store.Keep(longer));
  // A larger one found later does not replace it.
  EXPECT_FALSE(*store.Keep(quick));
  const auto kept = store.Find(Pool, {3, 3});
  ASSERT_TRUE(kept && kept->has_value());
  EXPECT_EQ((*kept)->Tickets, longer.Tickets);
  EXPECT_EQ((*kept)->Seed, 2U);
  // The refused wheel still adds its time: 0.5 + 0.5.
  EXPECT_DOUBLE_EQ((*kept)->Seconds, 1.0);
  // Another guarantee on the same pool is its own wheel, and the newest.
  ASSERT_TRUE(*store.Keep(Found(Pool, {3, 4}, 1000, 3)));
  const auto newest = store.Newest();
  ASSERT_TRUE(newest && newest->has_value());
  EXPECT_EQ((*newest)->Promise, (Guarantee{3, 4}));
  EXPECT_FALSE(store.Find(Pool, {2, 4})->has_value());
}

TEST_F(WheelStoreTest, ARowThatDoesNotHoldIsPassedOver) {
  const WheelStore store(Path("wheels.sqlite"));
  ASSERT_TRUE(*store.Keep(Found(Pool, {3, 3}, 1000, 1)));
  {
    Database db(Path("wheels.sqlite").string(), Database::Mode::ReadWrite);
    // One ticket fewer: the guarantee fails for some 3-set.
    db.Exec("UPDATE wheels SET tickets = substr(tickets, instr(tickets, ';') + 1)");
  }
  // A row whose tickets miss the guarantee reads as no wheel, while the read itself succeeds.
  const auto broken = store.Find(Pool, {3, 3});
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->has_value());
  {
    Database db(Path("wheels.sqlite").string(), Database::Mode::ReadWrite);
    db.Exec("UPDATE wheels SET tickets = '1,2,3,4,99'");
  }
  EXPECT_FALSE(store.Find(Pool, {3, 3})->has_value());
  EXPECT_FALSE(store.Newest()->has_value());
}

TEST_F(WheelStoreTest, AFileThatIsNoDatabaseIsSaidPlainly) {
  WriteBytes(Path("wheels.sqlite"), std::string(4096, 'x'));
  const WheelStore store(Path("wheels.sqlite"));
  const auto read = store.Find(Pool, {3, 3});
  ASSERT_FALSE(read);
  EXPECT_NE(read.Error().find("cannot be read"), std::string::npos) << read.Error();
  // Without the star this tests whether Keep worked at all, not the yes or no inside its result.
  EXPECT_FALSE(store.Keep(Found(Pool, {3, 3}, 1, 1)));
}

}  // namespace
