#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/delivered_history.h"
#include "report/report_files.h"
#include "report/report_page.h"
#include "report/report_tables.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the test's temporary directory, removed at the end.
class ReportFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pentivo-report-test-" +
           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(CsvFloat, TenSignificantDigitsKept) {
  EXPECT_EQ(CsvFloat(1.0), "1.000000000");
  EXPECT_EQ(CsvFloat(0.0), "0.000000000");
  EXPECT_EQ(CsvFloat(208.0 / 7.0), "29.71428571");
  EXPECT_EQ(CsvFloat(-2.0270392), "-2.027039200");
  EXPECT_EQ(CsvFloat(1.5e-12), "1.500000000e-12");
}

TEST(HtmlEscape, TheFiveCharacters) {
  EXPECT_EQ(HtmlEscape("'OVERDUE' <b> & \"x\""), "&#39;OVERDUE&#39; &lt;b&gt; &amp; &quot;x&quot;");
}

TEST(ReportTables, RowsOfTheDeliveredHistory) {
  const std::vector<DrawRow>& h = DeliveredHistory();
  const std::string summary = SummaryCsv(h);
  EXPECT_EQ(summary.substr(0, summary.find('\n')),
            "span,draws,chi2,chi2_corrected,df,p,outside,expected_outside,spread,p_spread");
  EXPECT_NE(summary.find("\n6,820,"), std::string::npos);
  const std::string pairs = PairsCsv(h);
  EXPECT_NE(pairs.find("\n1,1,6,7,29,3.411764706,0,7\n"), std::string::npos);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), '\n'), 1 + 6 * 35 * 34);
  const std::string page =
      ReportPage(h, std::vector<ReportPicture>{{"chance.png", "Chance <Check>"}});
  EXPECT_NE(page.find("<img src=\"chance.png\""), std::string::npos);
  EXPECT_NE(page.find("Chance &lt;Check&gt;"), std::string::npos);
  EXPECT_NE(page.find("No rule beats random picks once twelve rules are allowed for."),
            std::string::npos);
}

TEST_F(ReportFolder, MadeWhenMissingAndRefusedWhenAFile) {
  EXPECT_TRUE(PrepareReportFolder(dir / "a" / "b").Ok());
  EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
  EXPECT_TRUE(fs::is_empty(dir / "a" / "b"));  // the probe is gone
  std::ofstream(dir / "file") << "x";
  const Status s = PrepareReportFolder(dir / "file");
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.Error().find("is not a folder"), std::string::npos);
  EXPECT_FALSE(PrepareReportFolder(dir / "file" / "below").Ok());
}

TEST_F(ReportFolder, AFileThatCannotBeWrittenLeavesTheOldOneAndNoPart) {
  ASSERT_TRUE(PrepareReportFolder(dir).Ok());
  ASSERT_TRUE(WriteReportFile(dir, "gaps.csv", "old\n").Ok());
  // A folder in the way of the temporary name: the write fails, the old file stays.
  fs::create_directory(dir / "gaps.csv.part");
  const Status s = WriteReportFile(dir, "gaps.csv", "new\n");
  EXPECT_FALSE(s.Ok());
  EXPECT_NE(s.Error().find("gaps.csv"), std::string::npos);
  EXPECT_EQ(Read(dir / "gaps.csv"), "old\n");
}

TEST_F(ReportFolder, WritesTheFiveTablesAndThePage) {
  ASSERT_TRUE(PrepareReportFolder(dir).Ok());
  ASSERT_TRUE(WriteReport(dir, DeliveredHistory(), {}).Ok());
  for (const char* name :
       {"chance.csv", "summary.csv", "pairs.csv", "gaps.csv", "backtest.csv", "index.html"})
    EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;
  EXPECT_EQ(Read(dir / "gaps.csv"), GapsCsv(DeliveredHistory()));
}
