// Which store file a run works on: the folder it was given, or the user's own.

#include "app/store_location.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "app/startup_history.h"

namespace {

// A relative --data-dir names the same folder whatever the working folder becomes.
TEST(StoreLocation, AChosenFolderIsTheRunsAndMadeAbsolute) {
  const std::filesystem::path before = std::filesystem::current_path();
  const StartupStore store("some/folder");
  EXPECT_EQ(store.File(), before / "some/folder/draws.sqlite");
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  EXPECT_EQ(store.File(), before / "some/folder/draws.sqlite");
  std::filesystem::current_path(before);
}

// Without one, the user's own folder as the environment names it when it is asked
// for, as every look-up did before the run's store existed (the tests move it).
TEST(StoreLocation, WithoutAFolderTheUsersOwnIsLookedUpWhenAsked) {
  const QByteArray previous = qgetenv("XDG_DATA_HOME");
  const StartupStore store;
  const std::filesystem::path there = std::filesystem::temp_directory_path() / "pentivo-where";
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(there.string()));
  EXPECT_EQ(store.File(), UserStoreFile());
  EXPECT_EQ(store.File().parent_path().parent_path(), there);
  qputenv("XDG_DATA_HOME", previous);
}

}  // namespace
