// The three ends of saving an entered draw: nothing stored, stored for the run only,
// stored and kept.

#include "shell/draw_saving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/delivered_history.h"
#include "shell/session.h"

namespace {

TEST(SaveDraw, FailsWhenNothingIsStoredAndSaysWhenTheFileDidNotKeepIt) {
  const DrawRow entered{2, 8, 15, 23, 31};
  struct Case {
    const char* What;
    bool Full;             // the history holds all it can
    const char* Persists;  // the persister's failure; "" for success, nullptr for none set
    bool Stored;
    const char* Says;  // a piece of the message; "" for none
  };
  const std::vector<Case> cases = {
      {"kept", false, "", true, ""},
      {"no persister", false, nullptr, true, ""},
      {"the file refused it", false, "the disk is full", true, "the disk is full"},
      {"a full history", true, "", false, "the history is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Session session;
    if (c.Full) {
      session.Draws.Load(std::vector<DrawRow>(HistoryCapacity, DrawRow{1, 2, 3, 4, 5}));
    } else {
      LoadDeliveredHistory(session.Draws);
    }
    const int count = session.Draws.Count();
    int persisted = -1;
    if (c.Persists != nullptr) {
      const std::string why = c.Persists;
      session.Persister = [&persisted, why](int index, const DrawRow&) -> Status {
        persisted = index;
        if (!why.empty()) return Fail(why);
        return {};
      };
    }
    const Result<Status> saved = SaveDraw(session, NextDrawRow, entered);
    ASSERT_EQ(saved.Ok(), c.Stored);
    const std::string message = saved ? saved->Error() : saved.Error();
    if (*c.Says == '\0') {
      EXPECT_TRUE(saved->Ok()) << message;
    } else {
      EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    }
    EXPECT_EQ(session.Draws.Count(), c.Stored ? count + 1 : count);
    if (c.Stored) {
      EXPECT_EQ(session.Draws.All().back(), entered);
    }
    EXPECT_EQ(persisted, c.Stored && c.Persists != nullptr ? count : -1);
  }
}

}  // namespace
