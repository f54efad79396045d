/*
 * Checks how a failure travels through Result and Status: Parse and Check produce the failures,
 * Doubled, Checked and Boxed pass them on through TRY and TRY_ASSIGN, and the tests compare
 * message and code at the far end. The death tests cover reading a value that is not there.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Text that is not a number makes std::stoi throw instead of returning a failure, so the tests
// pass only an empty text or digits with an optional sign.
Result<int> Parse(const std::string& text) {
  if (text.empty()) return Fail("the line is empty", 3);
  return std::stoi(text);
}

Status Check(int value) {
  if (value < 0) return Fail("the count " + std::to_string(value) + " is below 0");
  return {};
}

// Every step handed on through TRY and TRY_ASSIGN.
Result<int> Doubled(const std::string& text) {
  TRY_ASSIGN(const int value, Parse(text));
  TRY(Check(value));
  return 2 * value;
}

Status Checked(const std::string& text) {
  TRY(Parse(text));
  return {};
}

Result<std::unique_ptr<int>> Boxed(const std::string& text) {
  std::unique_ptr<int> box;
  TRY_ASSIGN(const int value, Parse(text));
  // The macro also assigns to a variable declared earlier. A unique_ptr cannot be copied, so this
  // builds only while the value is moved out.
  TRY_ASSIGN(box, Result<std::unique_ptr<int>>(std::make_unique<int>(value)));
  return box;
}

TEST(ResultPropagation, HandsOnTheFirstFailureWithItsMessageAndCode) {
  struct Case {
    std::string Text;
    bool Ok;
    int Value;
    std::string Message;
    int Code;
  };
  const std::vector<Case> cases = {
      {"21", true, 42, "", 0},
      {"", false, 0, "the line is empty", 3},
      {"-4", false, 0, "the count -4 is below 0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.Text + "\"");
    const Result<int> doubled = Doubled(c.Text);
    ASSERT_EQ(doubled.Ok(), c.Ok);
    if (c.Ok) {
      EXPECT_EQ(doubled.Value(), c.Value);
    } else {
      EXPECT_EQ(doubled.Error(), c.Message);
      EXPECT_EQ(doubled.Code(), c.Code);
    }
  }
}

TEST(ResultPropagation, WorksIntoStatusAndMoveOnlyValues) {
  EXPECT_TRUE(Checked("7").Ok());
  const Status empty = Checked("");
  EXPECT_EQ(empty.Error(), "the line is empty");
  EXPECT_EQ(empty.Code(), 3);

  Result<std::unique_ptr<int>> boxed = Boxed("5");
  ASSERT_TRUE(boxed.Ok());
  EXPECT_EQ(**boxed, 5);
  EXPECT_EQ(Boxed("").Error(), "the line is empty");
}

// EXPECT_DEATH runs each statement in a child process and matches the text as a pattern against
// its error output, so the three ways to the value, Value(), * and ->, can be tried in turn.
TEST(ResultDeathTest, ReadingTheValueOfAFailureEndsTheProgramWithItsMessage) {
  const char* expected = "the value of a failed Result was read; the failure: the line is empty";
  EXPECT_DEATH((void)Parse("").Value(), expected);
  EXPECT_DEATH(
      {
        const Result<int> failed = Parse("");
        (void)*failed;
      },
      expected);
  EXPECT_DEATH(
      {
        Result<std::string> failed = Fail("no draws.sqlite in /tmp/x");
        (void)failed->size();
      },
      "the failure: no draws.sqlite in /tmp/x");
}

}  // namespace
