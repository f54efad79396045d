/*
 * Gives store tests a folder of their own, raw byte access to files, and repeatable draws to fill
 * them with.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/draw_history.h"

// A private temporary folder per test, removed afterwards.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so the string must be modifiable and
    // is copied to dir_ only afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pentivo-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code these calls report failures without throwing, so cleanup cannot end the
    // test run.
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

  std::filesystem::path dir_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Seeded random valid draws; the seed is part of every failure message of the caller.
inline std::vector<DrawRow> RandomDraws(int count, unsigned seed) {
  // The same seed gives the same draws in every process, and a shorter count is a prefix of a
  // longer one.
  std::mt19937 engine(seed);
  std::vector<DrawRow> rows;
  for (int i = 0; i < count; ++i) {
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) {
      bool repeated = true;
      while (repeated) {
        row[j] = static_cast<std::uint8_t>(engine() % 35 + 1);
        repeated = false;
        // A number equal to an earlier one in the row is drawn again: after 7 and 12, another 12
        // is rejected.
        for (std::size_t k = 0; k < j; ++k) repeated = repeated || row[k] == row[j];
      }
    }
    rows.push_back(row);
  }
  return rows;
}
