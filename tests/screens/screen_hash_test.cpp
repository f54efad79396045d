/*
 * Replays fixed user actions on the screens and compares a hash of the resulting framebuffer with
 * a stored one. A case names its starting data, its steps and its expected hash; HashAfter opens a
 * fresh session for it, PlaySteps sets the same starting choices and plays the steps, and HashOf
 * reduces the surface to 64 bits. There are two tables with an overload of HashAfter each, because
 * the newer screens also need a ticket book and a wheel keeper put into the session. Whatever
 * could vary between runs has to be fixed before the first paint, or the hashes would not repeat.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "chance/chance_commands.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/raster/framebuffer.h"
#include "play/play_commands.h"
#include "play/wheel_keeping.h"
#include "play/wheels_commands.h"
#include "shell/commands.h"
#include "shell/selectors.h"
#include "support/live_session.h"
#include "support/screen_session.h"
#include "support/ticket_of.h"
#include "tickets/ticket_book.h"
#include "wheels/wheel_sets.h"

// Every screen in a set of states, each reduced to one hash of its whole framebuffer.
// The hashes were taken on the drawing code as it stood before the raster layer and
// the analyses were made fast, so any change of those that moves one pixel of any of
// these screens fails here, with the name of the state that moved.
namespace {

enum class History { Delivered, Synthetic19000 };

// What the user does, in order; every step is followed by the paints the window
// system runs, so in-place refreshes and partial repaints land on the surface as they
// would on the screen.
struct Step {
  // Press sends command A and leaves B at 0; Click presses the mouse at x = A, y = B.
  enum Kind { Press, Click } What;
  int A = 0;
  int B = 0;
};
// Shares its name with the enumerator, which is scoped to Step and so has to be written
// Step::Press.
Step Press(int id) {
  return Step{Step::Press, id};
}
Step Click(int x, int y) {
  return Step{Step::Click, x, y};
}
// Numbers count from 1 and command ids from NumberToTestFirst, so number 9 is the first id + 8. It
// can be sent before a screen is opened as well as on one, as the trend graph cases do.
Step Number(int n) {
  return Press(Cmd::NumberToTestFirst + n - 1);
}
// Span codes count from 1 too. Code 6 is the one the whole-history cases use.
Step Span(int code) {
  return Press(Cmd::DrawsToTestFirst + code - 1);
}
// Takes the same kind of code as Span but sends an id from the range of the span buttons, which
// the frequency and chance check cases press.
Step SpanButton(int code) {
  return Press(Cmd::SpanButtonFirst + code - 1);
}

// Buttons of the main window and of the date screens.
constexpr int Frequency = Cmd::OpenFrequency;
constexpr int Regression = Cmd::OpenRegression;
constexpr int Conjunction = Cmd::OpenConjunction;
constexpr int Overdue = Cmd::OpenOverdue;
constexpr int ChartDate = Cmd::OpenChartDate;
constexpr int Patterns = Cmd::OpenPatterns;
constexpr int EntryDate = Cmd::OpenEntryDate;
constexpr int TrendDate = Cmd::OpenTrendDate;
constexpr int Skipping = Cmd::OpenSkipping;
constexpr int Random = Cmd::OpenRandom;
constexpr int Back1 = Cmd::DrawBack;
constexpr int Ahead1 = Cmd::DrawAhead;
constexpr int Back8 = Cmd::EightDrawsBack;
constexpr int Ahead8 = Cmd::EightDrawsAhead;
constexpr int FirstDraw = Cmd::FirstEnteredDraw;
constexpr int LatestDraw = Cmd::LastEnteredDraw;
// The two ends of the go-back id range are the moves by 100 and by 1000 draws that the case names
// mention.
constexpr int Back100 = Cmd::GoBackFirst;
constexpr int Back1000 = Cmd::GoBackLast;
// The third id of the go-forward range. Pressed after Back1000 it leaves the panel 1000 - 500 =
// 500 draws back, the position of the case \"frequency chart back 500\".
constexpr int Ahead500 = Cmd::GoForwardFirst + 2;

// The press on number n's row band of the patterns picture, and on its cell of the
// entry grid.
Step PatternsRow(int n) {
  // Each number has a band 9 pixels high, so the height alone tells the numbers apart: number 1 is
  // pressed at y 42, number 20 at y 213 and number 35 at y 348.
  return Click(300, 9 * n + 33);
}
Step EntryCell(int n) {
  // The grid runs down its columns, seven numbers to a column, with cells 41 pixels apart across
  // and 39 down. Number 17 has 16 / 7 = 2 and 16 % 7 = 2, which gives x 174, y 236; number 35 is
  // the last cell of the fifth column, at x 256, y 392.
  return Click(41 * ((n - 1) / 7) + 92, 39 * ((n - 1) % 7) + 158);
}

// One state of the older table. Name is what a failure prints, so it should tell the states apart.
struct HashCase {
  const char* Name;
  History On;
  std::vector<Step> Steps;
  std::uint64_t Hash;
};

// 19,000 draws of five distinct numbers, the same on every run and every library.
const std::vector<DrawRow>& Synthetic() {
  // Built once, on the first case that asks for it, and kept until the program ends, so the
  // pointer handed to a session stays valid while that session lives.
  static const std::vector<DrawRow> rows = [] {
    // The standard fixes the number sequence of std::mt19937 for a given seed, but not how
    // std::uniform_int_distribution uses it. The project's own UniformBelow is therefore called to
    // bring the values into range, and the history does not hang on the library.
    std::mt19937 engine(19000);
    std::vector<DrawRow> out;
    while (out.size() < 19000) {
      DrawRow row{};
      // k moves on only when a number is accepted; a number already in the row is thrown away and
      // another drawn. The row keeps the order of drawing and is not sorted.
      for (std::size_t k = 0; k < 5;) {
        // UniformBelow gives 0 to 34 here, and the + 1 makes it 1 to 35.
        const auto n = static_cast<std::uint8_t>(UniformBelow(engine, 35) + 1);
        bool taken = false;
        for (std::size_t j = 0; j < k; ++j) taken = taken || row[j] == n;
        if (!taken) row[k++] = n;
      }
      out.push_back(row);
    }
    return out;
  }();
  return rows;
}

// FNV-1a over the pixels, row by row.
std::uint64_t HashOf(const Framebuffer& fb) {
  std::uint64_t h = 1469598103934665603ull;
  const std::uint32_t* p = fb.Data();
  const std::size_t n =
      static_cast<std::size_t>(fb.Width()) * static_cast<std::size_t>(fb.Height());
  for (std::size_t i = 0; i < n; ++i) {
    for (int byte = 0; byte < 4; ++byte) {
      // Takes the bytes from the lowest up by shifting the value instead of reading memory, so
      // machines with different byte orders get the same hash. All four bytes of a pixel count,
      // and the order of the pixels matters as well.
      h ^= (p[i] >> (8 * byte)) & 0xFFu;
      // The product is meant to overflow; unsigned arithmetic wraps modulo 2 to the 64th, which is
      // well defined.
      h *= 1099511628211ull;
    }
  }
  return h;
}

// From the same choices every time, paints the main window and takes `steps`.
void PlaySteps(ScreenSession& s, const std::vector<Step>& steps) {
  // The starting choices are part of what a hash stands for: a case that sends no Number or Span
  // shows number 1 and span 1. Changing these values would move the hashes of such cases.
  Live().Chosen.TestedNumber = 1;
  Live().Chosen.TestSpan = 1;
  // The start-up pick comes from the clock; the random screen shows this one.
  Live().Pick = {3, 35, 12, 1, 20};
  // Paints the main window before the first step. For the case \"main window\", which has no
  // steps, this is the whole picture.
  s.system.PaintAll();
  for (const Step& step : steps) {
    if (step.What == Step::Press)
      s.Send(step.A);
    else
      s.Click(step.A, step.B);
  }
}

// The null pointer stands for the delivered history; otherwise the session is given the synthetic
// one. Each case gets its own session, so windows and choices left by one case do not reach the
// next.
std::uint64_t HashAfter(const HashCase& c) {
  ScreenSession s(c.On == History::Synthetic19000 ? &Synthetic() : nullptr);
  PlaySteps(s, c.Steps);
  return HashOf(s.Surface());
}

// Some states are reached by two routes and must give one hash. The frequency screen after span 5
// and back to 1 equals the one just opened, the entry date after back 8 and latest equals the
// first entry date, and skipping over the whole history, one number up and back to span 1 equals
// skipping number 2. When such a hash is replaced, its twin has to change with it.
const std::vector<HashCase>& Cases() {
  using H = History;
  // Steps run from left to right starting at the main window. The date cases open the date screen,
  // move its draw and then press OpenSecondLevel, so the moves decide which draw the second screen
  // shows. Where Number comes first, the choice is made on the main window and has to last through
  // both screens.
  static const std::vector<HashCase> cases = {
      // The main window and the first-level analysis screens.
      {"main window", H::Delivered, {}, 0x9b118454ee84199b},
      {"frequency span 1", H::Delivered, {Press(Frequency)}, 0xdf2c4c698eea4501},
      {"frequency span 2", H::Delivered, {Press(Frequency), SpanButton(2)}, 0xaa1b573ca35a92d3},
      {"frequency span 3", H::Delivered, {Press(Frequency), SpanButton(3)}, 0x5f69bdbee7605e0d},
      {"frequency span 4", H::Delivered, {Press(Frequency), SpanButton(4)}, 0x9aca52698d3807e5},
      {"frequency span 5", H::Delivered, {Press(Frequency), SpanButton(5)}, 0xc418150ad44a2f32},
      {"frequency spans back to 1",
       H::Delivered,
       {Press(Frequency), SpanButton(5), SpanButton(1)},
       0xdf2c4c698eea4501},
      {"regression number 1", H::Delivered, {Press(Regression)}, 0x296d751b5c3d1bd2},
      {"regression number 9", H::Delivered, {Press(Regression), Number(9)}, 0x05eedc4040e9bd77},
      {"regression number 35 by down",
       H::Delivered,
       {Press(Regression), Press(Cmd::NumberDown)},
       0x1186bdf459bdceae},
      {"regression number 2 by up",
       H::Delivered,
       {Press(Regression), Press(Cmd::NumberUp)},
       0x663cb142b773ade5},
      {"regression number 33", H::Delivered, {Press(Regression), Number(33)}, 0xe9724b890371800a},
      {"conjunction 1 span 1", H::Delivered, {Press(Conjunction)}, 0x114b46af209e2a4b},
      {"conjunction 17 span 3",
       H::Delivered,
       {Press(Conjunction), Number(17), Span(3)},
       0xe5004f8968e2f094},
      {"conjunction 35 span 5",
       H::Delivered,
       {Press(Conjunction), Number(35), Span(5)},
       0x9cbdd7ca1f931a64},
      {"conjunction 9 span 2",
       H::Delivered,
       {Press(Conjunction), Number(9), Span(2)},
       0x60c115cad59ded18},
      {"overdue", H::Delivered, {Press(Overdue)}, 0x9bc39069ebcf8296},
      {"patterns number 1", H::Delivered, {Press(Patterns)}, 0x2cfdffbda17eda1c},
      {"patterns number 20 by a press",
       H::Delivered,
       {Press(Patterns), PatternsRow(20)},
       0x1ae754d18223c450},
      {"patterns number 35 then 4 by presses",
       H::Delivered,
       {Press(Patterns), PatternsRow(35), PatternsRow(4)},
       0xe9c70412e8017540},
      {"patterns number 12 by the menu",
       H::Delivered,
       {Press(Patterns), Number(12)},
       0xcaf8501bc5885574},
      {"skipping number 1", H::Delivered, {Press(Skipping)}, 0x7dd3ae536d242943},
      {"skipping number 2 by up",
       H::Delivered,
       {Press(Skipping), Press(Cmd::NumberUp)},
       0x994504e0d49713cb},
      {"skipping number 35 by down",
       H::Delivered,
       {Press(Skipping), Press(Cmd::NumberDown)},
       0x18cfd59db405b765},
      {"skipping 7 span 2",
       H::Delivered,
       {Press(Skipping), Number(7), Span(2)},
       0xdca00f63896a6113},
      {"skipping 7 span 5",
       H::Delivered,
       {Press(Skipping), Number(7), Span(5)},
       0x150b9cb135e83dff},
      {"skipping 7 whole history",
       H::Delivered,
       {Press(Skipping), Number(7), Span(6)},
       0x2a3e5c8ec7ed0934},
      {"skipping whole history then span 1",
       H::Delivered,
       {Press(Skipping), Span(6), Press(Cmd::NumberUp), Span(1)},
       0x994504e0d49713cb},
      {"random", H::Delivered, {Press(Random)}, 0xe38e63a658748393},

      // The date screens, their panel after moves, and the screens opened from them.
      {"chart date", H::Delivered, {Press(ChartDate)}, 0xb8d10d4852b44ada},
      {"chart date back 1", H::Delivered, {Press(ChartDate), Press(Back1)}, 0x15a9d6a5ebe88041},
      {"chart date back 8 twice",
       H::Delivered,
       {Press(ChartDate), Press(Back8), Press(Back8)},
       0xe2f9054629e4ad9d},
      {"chart date first draw",
       H::Delivered,
       {Press(ChartDate), Press(FirstDraw)},
       0x6d444e7e334da0ac},
      {"chart date first, ahead 8",
       H::Delivered,
       {Press(ChartDate), Press(FirstDraw), Press(Ahead8), Press(Ahead1)},
       0x1c3fa74e2dd699a4},
      {"chart date back 100", H::Delivered, {Press(ChartDate), Press(Back100)}, 0xa8b5e50f3722d53c},
      {"frequency chart latest",
       H::Delivered,
       {Press(ChartDate), Press(Cmd::OpenSecondLevel)},
       0xcfe7d3c082818005},
      {"frequency chart first draw",
       H::Delivered,
       {Press(ChartDate), Press(FirstDraw), Press(Cmd::OpenSecondLevel)},
       0xf1ade194a920ff10},
      {"frequency chart draw 57",
       H::Delivered,
       {Press(ChartDate), Press(FirstDraw), Press(Ahead8), Press(Ahead8), Press(Ahead8),
        Press(Ahead8), Press(Ahead8), Press(Ahead8), Press(Ahead8), Press(Ahead1),
        Press(Cmd::OpenSecondLevel)},
       0x94b039a2cb2d85ca},
      {"frequency chart back 100",
       H::Delivered,
       {Press(ChartDate), Press(Back100), Press(Cmd::OpenSecondLevel)},
       0x91f792745d09ded3},
      {"entry date", H::Delivered, {Press(EntryDate)}, 0x90907f39e4017349},
      {"entry date next draw", H::Delivered, {Press(EntryDate), Press(Ahead1)}, 0x9e397b058ef9dfc0},
      {"entry date back 8",
       H::Delivered,
       {Press(EntryDate), Press(Back8), Press(Back1)},
       0x1e63027afb1049be},
      {"entry date back 8 then latest",
       H::Delivered,
       {Press(EntryDate), Press(Back8), Press(LatestDraw)},
       0x90907f39e4017349},
      {"entry latest",
       H::Delivered,
       {Press(EntryDate), Press(Cmd::OpenSecondLevel)},
       0x13157cc8b1694777},
      {"entry next draw",
       H::Delivered,
       {Press(EntryDate), Press(Ahead1), Press(Cmd::OpenSecondLevel)},
       0x3e86de7755392555},
      {"entry next draw, three chosen",
       H::Delivered,
       {Press(EntryDate), Press(Ahead1), Press(Cmd::OpenSecondLevel), EntryCell(1), EntryCell(35),
        EntryCell(17)},
       0x075d0d0df1d81fce},
      {"entry next draw, five chosen",
       H::Delivered,
       {Press(EntryDate), Press(Ahead1), Press(Cmd::OpenSecondLevel), EntryCell(2), EntryCell(9),
        EntryCell(16), EntryCell(23), EntryCell(30)},
       0x1a6463744030fde6},
      {"entry latest, one unchosen",
       H::Delivered,
       {Press(EntryDate), Press(Cmd::OpenSecondLevel), EntryCell(1), EntryCell(2), EntryCell(3)},
       0x7b94aae318e80450},
      {"trend date", H::Delivered, {Press(TrendDate)}, 0x4a1eeb3b16933fbb},
      {"trend date latest",
       H::Delivered,
       {Press(TrendDate), Press(LatestDraw)},
       0xade80711e3e6e48d},
      {"trend date ahead 8",
       H::Delivered,
       {Press(TrendDate), Press(Ahead8), Press(Ahead8)},
       0xeeb2c50f22b1b31f},
      {"trend graph latest",
       H::Delivered,
       {Press(TrendDate), Press(LatestDraw), Press(Cmd::OpenSecondLevel)},
       0x2b8d77e017c14327},
      {"trend graph two before the latest",
       H::Delivered,
       {Press(TrendDate), Press(LatestDraw), Press(Back1), Press(Back1),
        Press(Cmd::OpenSecondLevel)},
       0x17325ecb17cecf0c},
      {"trend graph first draw",
       H::Delivered,
       {Press(TrendDate), Press(FirstDraw), Press(Cmd::OpenSecondLevel)},
       0x73de1aab9f821c30},
      {"trend graph first draw number 9",
       H::Delivered,
       {Number(9), Press(TrendDate), Press(FirstDraw), Press(Cmd::OpenSecondLevel)},
       0xc715fca3eaaa9894},
      {"trend graph back 100 number 35",
       H::Delivered,
       {Number(35), Press(TrendDate), Press(Back100), Press(Cmd::OpenSecondLevel)},
       0x3f576d56adaefb8d},
      {"trend graph back 1000 number 5",
       H::Delivered,
       {Number(5), Press(TrendDate), Press(Back1000), Press(Cmd::OpenSecondLevel)},
       0x76b0e27a631e5789},

      // A long history, where the analyses run over every draw.
      {"19000: frequency span 1", H::Synthetic19000, {Press(Frequency)}, 0xb9deb0c25aac0b06},
      {"19000: regression number 9",
       H::Synthetic19000,
       {Press(Regression), Number(9)},
       0x351bb81c76170a28},
      {"19000: conjunction 17 span 3",
       H::Synthetic19000,
       {Press(Conjunction), Number(17), Span(3)},
       0xbf45a1a9c84b7ca9},
      {"19000: overdue", H::Synthetic19000, {Press(Overdue)}, 0x09080123308f72fe},
      {"19000: patterns number 20",
       H::Synthetic19000,
       {Press(Patterns), PatternsRow(20)},
       0x70be5c0a735175e8},
      {"19000: skipping number 1", H::Synthetic19000, {Press(Skipping)}, 0xfc32333a6fa5c613},
      {"19000: skipping 22 whole history",
       H::Synthetic19000,
       {Press(Skipping), Number(22), Span(6)},
       0xc66db8f422a2fe1a},
      {"19000: chart date", H::Synthetic19000, {Press(ChartDate)}, 0xa5c009e768cd1aff},
      {"19000: frequency chart latest",
       H::Synthetic19000,
       {Press(ChartDate), Press(Cmd::OpenSecondLevel)},
       0x39a98af8be14a5c5},
      {"19000: frequency chart back 500",
       H::Synthetic19000,
       {Press(ChartDate), Press(Back1000), Press(Ahead500), Press(Cmd::OpenSecondLevel)},
       0x42a0aa21db7d548d},
      {"19000: trend graph first draw",
       H::Synthetic19000,
       {Press(TrendDate), Press(FirstDraw), Press(Cmd::OpenSecondLevel)},
       0x6a59f43bb73d6fb0},
      {"19000: trend graph back 1000 number 30",
       H::Synthetic19000,
       {Number(30), Press(TrendDate), Press(Back1000), Press(Cmd::OpenSecondLevel)},
       0x161e4f83b0e7fa21},
      {"19000: entry date", H::Synthetic19000, {Press(EntryDate)}, 0xf67e5702649a1aa4},
  };
  return cases;
}

std::string Hex(std::uint64_t h) {
  // Needs 2 characters for the prefix, 16 digits and the closing zero, 19 in all, so 24 are
  // enough.
  std::array<char, 24> hex{};
  // Zeros pad the value to 16 digits, so the printed text can be compared with the table digit by
  // digit. The cast makes the argument match %llx on platforms where std::uint64_t is another
  // type.
  std::snprintf(hex.data(), hex.size(), "0x%016llx", static_cast<unsigned long long>(h));
  return hex.data();
}

TEST(ScreenHashes, EveryScreenInEveryStateDrawsTheSamePixels) {
  for (const HashCase& c : Cases()) {
    const std::uint64_t got = HashAfter(c);
    // A mismatch does not stop the loop, so one run lists all the screens that moved, each with
    // its name and its present hash.
    EXPECT_EQ(got, c.Hash) << "\"" << c.Name << "\" now hashes to " << Hex(got);
  }
}

// The screens added later: the chance screens and the "Play" screens. Their tickets,
// prizes and wheel are fixed below, so nothing of the clock, the machine or the run
// reaches their pictures.

// Where the Wheels screen finds its wheel: one kept wheel, or none.
class OneWheelKeeper : public WheelKeeper {
 public:
  // Takes the wheel by value and moves it in, so the keeper owns its copy. An empty optional makes
  // both lookups report that there is no wheel.
  explicit OneWheelKeeper(std::optional<WheelRecord> wheel) : wheel_(std::move(wheel)) {}
  // Both the pool and the guarantee must match. A request for the same numbers with another
  // guarantee finds nothing, even though a wheel is held.
  std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) override {
    if (wheel_ && wheel_->Pool == pool && wheel_->Promise == g) return wheel_;
    return std::nullopt;
  }
  // Gives the wheel without conditions, unlike Find.
  std::optional<WheelRecord> Newest() override { return wheel_; }
  // Accepts the record and drops it, so the held wheel stays the same for the whole case.
  Status Keep(const WheelRecord&) override { return {}; }

 private:
  std::optional<WheelRecord> wheel_;
};

// The wheel "3 if 3" of the numbers 1..15 (60 tickets, three pages) that the search
// found from its seed 1 with a limit of 20,000 steps, kept here as data: these hashes
// guard the screen's pixels, and a better search must not move them.
constexpr NumberMask FixedWheelTickets[] = {
    0x20f,  0x2017, 0x4107, 0x500b, 0x623,  0x8c3,  0x6083, 0x5d,   0x1095, 0x2425, 0x6805, 0x4a9,
    0x2909, 0xc31,  0x4311, 0x4461, 0x1521, 0x3c1,  0x7041, 0x3a01, 0x41e,  0x402e, 0xc46,  0x1186,
    0xba,   0x212a, 0x484a, 0x952,  0x5212, 0x1862, 0x2a42, 0x782,  0x7402, 0x83c,  0x188c, 0x230c,
    0x174,  0x4254, 0x12a4, 0x30c4, 0x5484, 0xf04,  0x1078, 0x3118, 0x4618, 0x2e8,  0x2548, 0x6188,
    0x1e08, 0x20f0, 0x6230, 0x5d0,  0x4a90, 0x3c10, 0x41e0, 0xba0,  0x7820, 0x1740, 0x2e80, 0x5d00};

WheelRecord FixedWheel() {
  WheelRecord wheel;
  // The pool collects one bit for each of the numbers 1 to 15, the numbers the tickets were made
  // from.
  for (int n = 1; n <= 15; ++n) wheel.Pool |= BitOf(n);
  wheel.Promise = Guarantee{3, 3};
  wheel.Tickets.assign(std::begin(FixedWheelTickets), std::end(FixedWheelTickets));
  wheel.Seed = 1;
  // Running time and time stamp are constants too, so a picture that shows them comes out the same
  // on each run.
  wheel.Seconds = 1.5;
  wheel.Time = "2026-12-31 12:00:00";
  return wheel;
}

// What the "Play" screens find when they open.
enum class Book {
  Empty,
  FewTickets,  // four tickets, one still running, and a prize table
};

// Places the tickets relative to the end of the history. The first three have ended by the last
// stored draw, as -50 + 50, -120 + 20 and -8 + 8 do not go past drawCount; the fourth starts 2
// draws before it and covers 10, so it is still running.
void FillBook(TicketBook& book, int drawCount) {
  const Ticket tickets[] = {
      TicketOf({3, 12, 19, 27, 33}, drawCount - 50, 50, 100),
      TicketOf({1, 2, 3, 4, 5}, drawCount - 120, 20, 250),
      TicketOf({7, 14, 21, 28, 35}, drawCount - 8, 8, 150),
      TicketOf({6, 11, 17, 24, 30}, drawCount - 2, 10, 100),
  };
  // Checked here so that a refused ticket is reported as such and not merely as a changed hash
  // later on.
  EXPECT_TRUE(AddTickets(book, tickets).Ok());
  PrizeTable prizes;
  // Marks the table as filled in; the cases for a prize table that is set and one that is not
  // depend on this difference.
  prizes.Set = true;
  prizes.Prize = {0, 0, 200, 1000, 25000, 5000000};
  EXPECT_TRUE(book.SetPrizes(prizes).Ok());
}

// One state of the newer table. It has no History, since these cases run on the session's default
// one, but says what the ticket book and the wheel keeper hold before the first step.
struct NewerCase {
  const char* Name;
  Book Tickets;
  bool Wheel;  // the Wheels screen opens on FixedWheel(), else on no wheel
  std::vector<Step> Steps;
  std::uint64_t Hash;
};

// Prepares the session in a fixed order: book and keeper are attached and filled first, then the
// steps are played, so the screens find their data when they open. The hash is taken while the
// data is still attached, and after that both are detached.
std::uint64_t HashAfter(const NewerCase& c) {
  ScreenSession s;
  MemoryTicketBook book{Live().Draws};
  // The book is a local variable, so the shared pointer gets a deleter that does nothing; the
  // default one would try to delete an object on the stack.
  Live().UseTickets(std::shared_ptr<TicketBook>(&book, [](TicketBook*) {}));
  WheelKeeping& keeping = Live().Lasting<WheelKeeping>();
  // The keeper is handed over for good, and the session's WheelKeeping owns it from here on.
  keeping.Use(
      std::make_unique<OneWheelKeeper>(c.Wheel ? std::optional(FixedWheel()) : std::nullopt));
  if (c.Tickets == Book::FewTickets) FillBook(book, Live().Draws.Count());
  PlaySteps(s, c.Steps);
  const std::uint64_t hash = HashOf(s.Surface());
  // Assigns through the reference, so the session's own object is reset and the keeper of this
  // case is let go.
  keeping = WheelKeeping{};
  // The book was declared after the session and is destroyed before it. The session must drop its
  // pointer first, or it would hold the address of a dead object while it closes down.
  Live().UseTickets(nullptr);
  return hash;
}

// Taken on 2027-01-03 on the delivered history, with GCC (RelWithDebInfo) and clang
// (Release) alike, after these pictures had been checked by eye and found
// byte-identical in renders from before and after the chance charts were moved onto
// the shared chart skeleton.
const std::vector<NewerCase>& NewerCases() {
  using B = Book;
  constexpr int ChanceCheck = ChanceCmd::OpenChanceCheck;
  // The chance, backtest and draw test cases use an empty book and no wheel. The ticket, prize and
  // wheel screens appear both with and without their data, and \"wheels, none\" and \"wheels,
  // found\" send the same step and differ only in the keeper's content.
  static const std::vector<NewerCase> cases = {
      {"chance check span 1", B::Empty, false, {Press(ChanceCheck)}, 0x383dfe55bb17d9e4},
      {"chance check span 3",
       B::Empty,
       false,
       {Press(ChanceCheck), SpanButton(3)},
       0x00dca8886c6597fe},
      {"chance check span 5",
       B::Empty,
       false,
       {Press(ChanceCheck), SpanButton(5)},
       0xe369726d9fb17390},
      {"chance check whole history",
       B::Empty,
       false,
       {Press(ChanceCheck), Press(ChanceCmd::WholeHistory)},
       0x56cedea7e0643135},
      {"chance check gaps span 1",
       B::Empty,
       false,
       {Press(ChanceCheck), Press(ChanceCmd::Gaps)},
       0x8258ed58dc059c58},
      {"chance check gaps, then span 2",
       B::Empty,
       false,
       {Press(ChanceCheck), Press(ChanceCmd::Gaps), SpanButton(2)},
       0x402a9234d44148c4},
      {"backtest first rule",
       B::Empty,
       false,
       {Press(ChanceCmd::OpenBacktest)},
       0xfc882793382b174d},
      {"backtest rule 5",
       B::Empty,
       false,
       {Press(ChanceCmd::OpenBacktest), Press(ChanceCmd::RuleFirst + 4)},
       0xf4ee920b53cad3ff},
      {"backtest last rule",
       B::Empty,
       false,
       {Press(ChanceCmd::OpenBacktest), Press(ChanceCmd::RuleLast)},
       0x0470e920ecf1d7c1},
      {"draw tests", B::Empty, false, {Press(ChanceCmd::OpenDrawTests)}, 0x4f63f251730623e2},
      {"my tickets, none", B::Empty, false, {Press(PlayCmd::OpenMyTickets)}, 0x56e3c574cafa5f94},
      {"my tickets, four",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets)},
       0xd7f8bdcdd14ccbd5},
      {"my tickets, four, the third chosen",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets), Press(PlayCmd::NextTicket), Press(PlayCmd::NextTicket)},
       0x2856c81283e20f69},
      {"my tickets, four, totals",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets), Press(PlayCmd::ShowTotals)},
       0xa4ce3309040bdb83},
      {"prize table, not set",
       B::Empty,
       false,
       {Press(PlayCmd::OpenPrizeTable)},
       0x1061e33e2d9a436f},
      {"prize table, set",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenPrizeTable)},
       0xccd81548fc1d07cd},
      {"ticket entry, new",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets), Press(Cmd::OpenSecondLevel)},
       0x246cf6800449f39e},
      {"ticket entry, five chosen, two draws back",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets), Press(Cmd::OpenSecondLevel), EntryCell(4), EntryCell(10),
        EntryCell(16), EntryCell(22), EntryCell(35), Press(PlayCmd::DrawBack),
        Press(PlayCmd::DrawBack), Press(PlayCmd::MoreDraws), Press(PlayCmd::PriceUp)},
       0x623ff5f1a778b5f3},
      {"ticket entry, changing the second",
       B::FewTickets,
       false,
       {Press(PlayCmd::OpenMyTickets), Press(PlayCmd::NextTicket), Press(PlayCmd::ChangeTicket)},
       0xa086a0bd1b1cb3bd},
      {"wheels, none", B::Empty, false, {Press(WheelCmd::Open)}, 0x0fad90cfe4498d80},
      {"wheels, found", B::Empty, true, {Press(WheelCmd::Open)}, 0xf709a0007c877427},
      {"wheels, found, next page",
       B::Empty,
       true,
       {Press(WheelCmd::Open), Press(WheelCmd::NextPage)},
       0x548d7a811b1f53d3},
  };
  return cases;
}

TEST(ScreenHashes, EveryNewerScreenInEveryStateDrawsTheSamePixels) {
  for (const NewerCase& c : NewerCases()) {
    // Picks the overload for NewerCase, which attaches the book and the keeper around the steps.
    const std::uint64_t got = HashAfter(c);
    EXPECT_EQ(got, c.Hash) << "\"" << c.Name << "\" now hashes to " << Hex(got);
  }
}

}  // namespace
