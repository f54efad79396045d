#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/delivered_history.h"
#include "report/report_figures.h"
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

// The figures of the delivered history, computed once for all the tests here.
const ReportFigures& Delivered() {
  static const ReportFigures f = ComputeReportFigures(DeliveredHistory(), 4);
  return f;
}

std::string FirstLine(const std::string& csv) {
  return csv.substr(0, csv.find('\n'));
}

long Lines(const std::string& csv) {
  return std::count(csv.begin(), csv.end(), '\n');
}

TEST(ReportTables, HeadersAndRowsOfEveryTable) {
  const ReportFigures& f = Delivered();
  struct Case {
    std::string Csv;
    const char* Header;
    long Rows;
  };
  const Case cases[] = {
      {ChanceCsv(f), "span,draws,number,count,expected,low,high,outside,ratio_low,ratio_high",
       6 * 35},
      {SummaryCsv(f),
       "span,draws,chi2,chi2_corrected,df,p,outside,expected_outside,spread,p_spread,"
       "min_detectable_ratio,p_any_span,pairs_chi2,p_pairs",
       6},
      {PairsCsv(f), "span,number,with,count,expected,p,p_holm", 6 * 595},
      {GapsCsv(f), "number,gap,p_at_least,p_largest", 35},
      {BacktestCsv(f), "rule,draws,mean,expected,sd,z,p,p_holm,band,inside", 12},
      {DrawTestsCsv(f), "test,draws,observed,expected,variance,z,p,p_holm", 9},
      {ChangePointCsv(f), "number,statistic,p", 35},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstLine(c.Csv), c.Header);
    EXPECT_EQ(Lines(c.Csv), 1 + c.Rows) << c.Header;
  }
}

TEST(ReportTables, DeliveredFigures) {
  const ReportFigures& f = Delivered();
  // Number 29's gap of 22: 0.034 alone, 0.72 as the longest of 35.
  EXPECT_NE(GapsCsv(f).find("\n29,22,0.03366"), std::string::npos);
  EXPECT_NE(GapsCsv(f).find(",0.722"), std::string::npos);
  // most-52: exact p, Holm's, the whole-curve band and a curve that leaves it.
  EXPECT_NE(BacktestCsv(f).find("\nmost-52,612,0.7745098039,0.7142857143,0.02971"),
            std::string::npos);
  EXPECT_NE(BacktestCsv(f).find(",0.0446719"), std::string::npos);
  EXPECT_NE(BacktestCsv(f).find(",40.75"), std::string::npos);
  // The pair 1-6 over the latest 208 draws, once, with number < with.
  EXPECT_NE(PairsCsv(f).find("\n1,1,6,7,3.495798319,"), std::string::npos);
  EXPECT_EQ(PairsCsv(f).find("\n1,6,1,"), std::string::npos);
  // 1.54 times its chance to be caught 4 times in 5 over 208 draws.
  EXPECT_NE(SummaryCsv(f).find(",1.540000000,"), std::string::npos);
  EXPECT_NE(DrawTestsCsv(f).find("\nrepeat-lag-1,819,537.0000000,585.0000000,"), std::string::npos);
}

TEST(ReportPage, BottomLineFirstAndOnlyFamilyFiguresMarked) {
  const ReportFigures& f = Delivered();
  const std::string page =
      ReportPage(f, std::vector<ReportPicture>{{"chance.png", "Chance <Check>"}});
  EXPECT_NE(page.find("<img src=\"chance.png\""), std::string::npos);
  EXPECT_NE(page.find("Chance &lt;Check&gt;"), std::string::npos);
  const std::size_t bottom = page.find("<h2>The bottom line</h2>");
  ASSERT_NE(bottom, std::string::npos);
  EXPECT_LT(bottom, page.find("<h2>How to read this</h2>"));
  // Over all 820 draws 14 and 27 shared one draw where 13.8 are expected: that pair
  // stands out even among 595, and the page says so.
  EXPECT_NE(page.find("Taken as families, some figures are rarer"), std::string::npos);
  EXPECT_NE(page.find("1 pair stands out after Holm"), std::string::npos);
  EXPECT_NE(page.find("class=\"out\">14 with 27 (once, p after Holm 0.016)"), std::string::npos);
  EXPECT_NE(page.find("1.54 times its chance over 208 draws"), std::string::npos);
  EXPECT_NE(page.find("No rule beats random picks once twelve rules are allowed for."),
            std::string::npos);
  // most-52's raw 0.045 and the 52-draw span's 0.022 stand unmarked.
  EXPECT_NE(page.find("<td>0.045</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>0.022</td>"), std::string::npos);
  EXPECT_EQ(page.find("class=\"out\">0.045"), std::string::npos);
  EXPECT_EQ(page.find("class=\"out\">0.022"), std::string::npos);
}

TEST(ReportPage, FamilyFiguresBelowFiveHundredthsAreMarked) {
  // A rigged run: the same five numbers again and again, a pair and a rule that stand out.
  std::vector<DrawRow> rigged(DeliveredHistory());
  for (std::size_t i = 600; i < rigged.size(); i += 2) rigged[i] = {7, 8, 9, 10, 11};
  const ReportFigures f = ComputeReportFigures(rigged, 4);
  const std::string page = ReportPage(f, {});
  EXPECT_NE(page.find("Taken as families, some figures are rarer"), std::string::npos);
  EXPECT_NE(page.find("7 with 8 ("), std::string::npos);
  EXPECT_NE(page.find("class=\"out\">&lt; 0.001"), std::string::npos);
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
  // A file size limit stands in for a full disk: the write fails, the old file stays,
  // and no temporary file is left beside it.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 2;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status s = WriteReportFile(dir, "gaps.csv", "new contents\n");
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(s.Ok());
  EXPECT_NE(s.Error().find("gaps.csv"), std::string::npos);
  EXPECT_EQ(Read(dir / "gaps.csv"), "old\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ReportFolder, WritesTheSevenTablesAndThePage) {
  ASSERT_TRUE(PrepareReportFolder(dir).Ok());
  ASSERT_TRUE(WriteReport(dir, Delivered(), {}).Ok());
  for (const char* name : {"chance.csv", "summary.csv", "pairs.csv", "gaps.csv", "backtest.csv",
                           "draw_tests.csv", "changepoint.csv", "index.html"})
    EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;
  EXPECT_EQ(Read(dir / "gaps.csv"), GapsCsv(Delivered()));
}
