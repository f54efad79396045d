/*
 * Checks the reading and writing of draw history as CSV text, from plain five-number rows to the
 * exported form with header, draw number and date. Random draws are turned into text, often
 * damaged at a known line, and the parser's rows or error are compared with what that damage
 * should give. The same date function goes to the writer and the parser, so exported dates agree
 * unless a test alters one. Fixed seeds keep the rows, and so the expected line numbers,
 * repeatable.
 */
#include "store/csv_history.h"

#include "base/concat.h"
#include "store_fixture.h"

namespace {

// A stand-in calendar: the tests of the real one live with it.
std::string FakeDate(int index) {
  // Gives each draw number its own text, so a date placed on the wrong draw shows: D9 on draw 2
  // cannot match D2.
  return Concat({"D", std::to_string(index)});
}

std::string PlainRows(int count) {
  std::string text;
  for (const DrawRow& r : RandomDraws(count, 5)) {
    for (std::size_t j = 0; j < 5; ++j) text += Concat({j ? "," : "", std::to_string(r[j])});
    text += '\n';
  }
  return text;
}

TEST(CsvHistory, ExportedTextReadsBackUnchanged) {
  const auto rows = RandomDraws(300, 11);
  const std::string text = FormatHistoryCsv(rows, FakeDate);
  EXPECT_EQ(text.substr(0, 25), "draw,date,n1,n2,n3,n4,n5\n");
  EXPECT_NE(text.find("\n2,D2,"), std::string::npos);
  const auto back = ParseHistoryCsv(text, FakeDate);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, rows);
}

TEST(CsvHistory, AcceptsCrlfByteOrderMarkAndBlankLines) {
  // The mark is followed at once by a line end, so the first line holds nothing else, and an empty
  // line stands between rows. The 208 rows are the fewest accepted: 207 are refused below as too
  // few.
  std::string text = "\xEF\xBB\xBF";
  for (const DrawRow& r : RandomDraws(208, 2)) {
    text += "\r\n";
    for (std::size_t j = 0; j < 5; ++j) text += (j ? ", " : "") + std::to_string(r[j]);
    text += "\r\n";
  }
  const auto parsed = ParseHistoryCsv(text, FakeDate);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  EXPECT_EQ(*parsed, RandomDraws(208, 2));
}

TEST(CsvHistory, KeepsTheStoredOrderWithinARow) {
  // One row plus 207 reaches the minimum of 208. Sorting would turn the first row into
  // 1,2,3,17,35, which the comparison would catch.
  const auto parsed = ParseHistoryCsv("35,1,17,2,3\n" + PlainRows(207), FakeDate);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  EXPECT_EQ((*parsed)[0], (DrawRow{35, 1, 17, 2, 3}));
}

// Each malformed file names the line of its first problem.
TEST(CsvHistory, RejectsMalformedRowsWithTheirLineNumber) {
  struct Case {
    const char* Name;
    std::string Text;
    // Zero marks an error about the whole file, which must carry no line prefix.
    int Line;
    const char* Part;
  };
  const std::string good = PlainRows(210);
  const std::string exported = FormatHistoryCsv(RandomDraws(210, 4), FakeDate);
  // Works on its own copy and keeps the line end, so the lines after the replaced one keep their
  // numbers even when the new content is empty.
  auto replaceLine = [](std::string text, int line, const std::string& with) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\n', start) - start, with);
  };
  const Case cases[] = {
      {"four fields", replaceLine(good, 3, "1,2,3,4"), 3, "4 fields, expected 5"},
      {"six fields", replaceLine(good, 9, "1,2,3,4,5,6"), 9, "6 fields"},
      {"not a number", replaceLine(good, 4, "1,2,x,4,5"), 4, "\"x\" is not a number"},
      {"empty field", replaceLine(good, 4, "1,2,,4,5"), 4, "is not a number"},
      {"decimal", replaceLine(good, 4, "1,2,3.5,4,5"), 4, "is not a number"},
      {"zero", replaceLine(good, 5, "0,2,3,4,5"), 5, "0 is not a number from 1 to 35"},
      {"too big", replaceLine(good, 6, "1,2,3,4,36"), 6, "36 is not a number from 1 to 35"},
      {"negative", replaceLine(good, 6, "1,-2,3,4,5"), 6, "-2 is not"},
      {"repeated", replaceLine(good, 7, "1,2,3,2,5"), 7, "2 appears twice"},
      {"too few", PlainRows(207), 0, "too few draws: 207"},
      {"empty file", "", 0, "too few draws: 0"},
      {"missing draw", replaceLine(exported, 6, ""), 7, "draw 5 where draw 4 was expected"},
      {"doubled draw", replaceLine(exported, 6, "3,D3,1,2,3,4,5"), 6, "draw 3 where draw 4"},
      {"wrong date", replaceLine(exported, 4, "2,D9,1,2,3,4,5"), 4, "is not the date of draw 2"},
      {"plain row in export", replaceLine(exported, 5, "1,2,3,4,5"), 5, "5 fields, expected 7"},
      // A line no history has, refused before it is split: bounded work per line.
      {"long line", replaceLine(good, 8, "1,2,3,4," + std::string(1100, '5')), 8,
       "longer than 1024 bytes"},
      {"long blank line", replaceLine(good, 2, std::string(2000, ' ')), 2, "longer than 1024"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseHistoryCsv(c.Text, FakeDate);
    ASSERT_FALSE(parsed.Ok()) << c.Name;
    const std::string where = c.Line > 0 ? "line " + std::to_string(c.Line) + ": " : "";
    EXPECT_EQ(parsed.Error().substr(0, where.size()), where) << c.Name << ": " << parsed.Error();
    // With no line expected, the prefix compared above is empty and matches any error, so its
    // absence needs this separate check.
    if (c.Line == 0) {
      EXPECT_NE(parsed.Error().substr(0, 5), "line ") << c.Name;
    }
    EXPECT_NE(parsed.Error().find(c.Part), std::string::npos) << c.Name << ": " << parsed.Error();
  }
}

// A preview lists every bad line: a missing or doubled draw is one problem, not one
// on each line after it, and a file with many stops being read at the limit.
TEST(CsvHistory, ACheckListsEveryBadLineOnce) {
  std::string text = FormatHistoryCsv(RandomDraws(300, 3), FakeDate);
  auto setLine = [&text](int line, const std::string& content) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    text.replace(at, text.find('\n', at) - at, content);
  };
  auto lineStart = [&text](int line) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    return at;
  };
  setLine(5, "3,D3,1,2,3,4,99");        // a number out of range
  setLine(100, "98,D98,1,2");           // short
  setLine(200, "198,D198,7,7,8,9,10");  // a number twice
  // Line 40 (draw 38) twice, then line 150 (draw 147 after it) gone.
  const std::size_t doubled = lineStart(40);
  text.insert(doubled, text.substr(doubled, lineStart(41) - doubled));
  const std::size_t gone = lineStart(150);
  text.erase(gone, lineStart(151) - gone);
  const CsvCheck check = CheckHistoryCsv(text, FakeDate, 10);
  EXPECT_TRUE(check.Rows.empty());
  EXPECT_FALSE(check.More);
  ASSERT_EQ(check.Problems.size(), 5U) << Concat({check.Problems.back()});
  EXPECT_EQ(check.Problems[0], "line 5: 99 is not a number from 1 to 35");
  EXPECT_EQ(check.Problems[1],
            "line 41: draw 38 where draw 39 was expected (a draw is doubled or out of order)");
  EXPECT_EQ(check.Problems[2], "line 101: 4 fields, expected 7");
  EXPECT_EQ(check.Problems[3],
            "line 150: draw 148 where draw 147 was expected (a draw is missing before it)");
  EXPECT_EQ(check.Problems[4], "line 200: 7 appears twice in one draw");

  const CsvCheck first = CheckHistoryCsv(text, FakeDate, 2);
  EXPECT_EQ(first.Problems.size(), 2U);
  EXPECT_TRUE(first.More);
  const auto parsed = ParseHistoryCsv(text, FakeDate);
  ASSERT_FALSE(parsed.Ok());
  EXPECT_EQ(parsed.Error(), check.Problems[0]);
}

TEST(CsvHistory, TooManyDrawsStopsAtTheFirstLineBeyondCapacity) {
  const auto parsed = ParseHistoryCsv(PlainRows(HistoryCapacity + 2), FakeDate);
  ASSERT_FALSE(parsed.Ok());
  // Two surplus rows show that the first one is named, not the last. The 12 characters are "line
  // ", a five-digit number and ": ", so the length depends on the capacity having five digits.
  EXPECT_EQ(parsed.Error().substr(0, 12), "line " + std::to_string(HistoryCapacity + 1) + ": ");
  EXPECT_NE(parsed.Error().find("too many draws"), std::string::npos);
}

TEST(CsvHistory, RealPublishedHistoryImportsUnchanged) {
  std::ifstream in(std::string(PENTIVO_SOURCE_DIR) + "/tests/data/real-5of35.csv");
  ASSERT_TRUE(in) << "tests/data/real-5of35.csv is missing";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto parsed = ParseHistoryCsv(text, FakeDate);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  EXPECT_EQ(parsed->size(), 766u);
}

}  // namespace

namespace {

// A last line without a line end may be a write cut short: "29,3" of "29,35" is
// refused with its line; a number no digit more could change is taken.
TEST(CsvHistory, ACutLastNumberIsRefusedWithItsLine) {
  const std::string rows = PlainRows(210);
  struct Case {
    const char* Last;
    bool Taken;
  };
  // A cut 3 could have been 30 to 35, and a cut 1 could have been 10 to 19. Another digit after 4
  // gives at least 40, and after 35 at least 350, both out of range.
  for (const Case& c :
       {Case{"1,2,17,29,3", false}, Case{"4,5,6,7,1", false}, Case{"1,2,17,29,35", true},
        Case{"1,2,17,29,4", true}, Case{"1,2,17,29,3\n", true}}) {
    const auto parsed = ParseHistoryCsv(rows + c.Last, FakeDate);
    EXPECT_EQ(parsed.Ok(), c.Taken) << c.Last;
    if (!c.Taken) {
      EXPECT_NE(parsed.Error().find("line 211: the last line has no line end"), std::string::npos)
          << parsed.Error();
    }
  }
}

}  // namespace
