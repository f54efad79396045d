/*
 * Checks that writing a batch of PNGs gives the same bytes as writing each picture alone, and that
 * a failed write neither hides behind a later one nor stops the rest.
 */
#include "platform/qt/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// the caller asserts both writes first.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture unlike its neighbours', so that a file written from the wrong one shows.
Framebuffer Picture(int n) {
  // The width alone tells pictures apart: 64 for n = 0, 72 for n = 8. Red stays within a byte up
  // to n = 12 (240).
  Framebuffer fb(64 + n, 48, Rgb{static_cast<std::uint8_t>(n * 20), 90, 200});
  for (int i = 0; i <= n; ++i) fb.FillRect(Rect{i * 3, i, i * 3 + 2, 40}, Rgb{255, 255, 0});
  return fb;
}

class PngFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pentivo-png-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before TearDown left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PngFilesTest, ManyThreadsWriteTheBytesOneWrites) {
  std::vector<PngFile> files;
  for (int n = 0; n < 9; ++n)
    files.push_back({Picture(n), (dir_ / ("p" + std::to_string(n) + ".png")).string()});
  ASSERT_TRUE(WritePngs(files, 4).Ok());
  for (int n = 0; n < 9; ++n) {
    const fs::path alone = dir_ / ("alone" + std::to_string(n) + ".png");
    ASSERT_TRUE(WritePng(Picture(n), alone.string()).Ok());
    EXPECT_EQ(Bytes(files[static_cast<std::size_t>(n)].Path), Bytes(alone)) << n;
  }
}

TEST_F(PngFilesTest, TheFirstFailureInOrderIsReportedAndTheOthersAreWritten) {
  // SetUp creates only dir_, so "missing" and "gone" do not exist and the two middle writes fail.
  const std::vector<PngFile> files{
      {Picture(1), (dir_ / "a.png").string()},
      {Picture(2), (dir_ / "missing" / "b.png").string()},
      {Picture(3), (dir_ / "gone" / "c.png").string()},
      {Picture(4), (dir_ / "d.png").string()},
  };
  const Status written = WritePngs(files, 3);
  ASSERT_FALSE(written.Ok());
  EXPECT_NE(written.Error().find("b.png"), std::string::npos) << written.Error();
  EXPECT_TRUE(fs::exists(dir_ / "a.png"));
  EXPECT_TRUE(fs::exists(dir_ / "d.png"));
}

}  // namespace
