#pragma once

#include "shell/session.h"

// The session the tests run the program in, one for the whole test binary as the
// program has one for its run. Fixtures start and shut it down; checks read what the
// user has chosen and sees from it.
inline Session& Live() {
  static Session session;
  return session;
}

// The session's draws as a vector, to compare with a list of rows.
inline std::vector<DrawRow> LiveDraws() {
  const std::span<const DrawRow> all = Live().Draws.All();
  return {all.begin(), all.end()};
}
