/*
 * Builds three failure messages from sample reasons and a sample path and tests properties of the
 * text, not the full wording. Each reason goes through both store messages, which must come out as
 * two sentences with brackets at most one deep. The full-history message is checked for how it
 * writes its capacity.
 */
#include "shell/failure_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/message_text.h"

namespace {

// Full stops that end a sentence: a path's dots are followed by no blank.
int Sentences(std::string_view text) {
  int count = text.ends_with(".") ? 1 : 0;
  // The last full stop has no blank after it and is counted above: "A. B." gives 1 for its end and
  // 1 for the ". " inside, 2 in all.
  for (std::size_t at = text.find(". "); at != std::string_view::npos; at = text.find(". ", at + 1))
    ++count;
  return count;
}

// The reasons the store gives, in the forms it words them.
constexpr std::string_view Reasons[] = {
    "the disk is full",
    "it is not a draw store (not an SQLite database)",
    "it is damaged (the database image is malformed).",
    "permission was denied",
};

TEST(FailureMessages, SayWhatAndWhereThenWhatToDoWithoutNestingBrackets) {
  const std::string file = "/home/user/.local/share/QX/draws.sqlite";
  for (std::string_view reason : Reasons) {
    for (const std::string& message :
         {UnusableStoreMessage(file, reason), UnsavedDrawMessage(reason)}) {
      EXPECT_LE(BracketDepth(message), 1) << message;
      EXPECT_EQ(Sentences(message), 2) << "what went wrong, then what to do: " << message;
      EXPECT_EQ(message.find(".."), std::string::npos) << message;
      // Only the reason up to its first full stop must appear, so a message may drop that stop. A
      // reason without one is compared whole, because find gives npos.
      EXPECT_NE(message.find(reason.substr(0, reason.find('.'))), std::string::npos) << message;
      EXPECT_TRUE(message.ends_with(".")) << message;
    }
    const std::string unusable = UnusableStoreMessage(file, reason);
    EXPECT_NE(unusable.find(file), std::string::npos) << unusable;
    EXPECT_NE(unusable.find("delivered history"), std::string::npos) << unusable;
    EXPECT_NE(unusable.find("pentivo-data"), std::string::npos) << "how to get the draws back";
    EXPECT_NE(UnsavedDrawMessage(reason).find("enter the draw again"), std::string::npos);
  }
}

TEST(FailureMessages, AFullHistoryNamesItsCapacityAsAUserReadsIt) {
  const std::string message = HistoryFullMessage(19055);
  EXPECT_NE(message.find("19,055 draws"), std::string::npos) << message;
  EXPECT_NE(message.find("not stored"), std::string::npos) << message;
  EXPECT_EQ(Sentences(message), 2) << message;
  EXPECT_NE(HistoryFullMessage(820).find(" 820 draws"), std::string::npos);
}

}  // namespace
