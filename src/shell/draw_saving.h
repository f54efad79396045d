#pragma once

#include "base/result.h"
#include "model/draw_history.h"

class Session;

// Saving a draw the user entered: into the session's history and through its
// persister, which the program sets to the user's store file. Row 1..209 of the
// history's rows, five ascending numbers.
//
// Fails when nothing was stored (the history is full). Otherwise the history holds the
// numbers, and the Status given says whether the persister kept them too: a failure
// there is a plain-words message for the user that the draw lasts this run only.
Result<Status> SaveDraw(Session& session, int row, const DrawRow& numbers);
