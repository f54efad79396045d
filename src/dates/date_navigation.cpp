#include "dates/date_navigation.h"

#include "dates/date_selection.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/screen_table.h"

void NavigateDate(TMainWindow& /*w*/, int id) {
  // Only the open date screen moves: a second-level screen covering it keeps the
  // choice it was built for, and its own row has no navigation.
  const ScreenRow* open = FindScreen(ScreenState);
  switch (open == nullptr ? Navigation::None : open->Navigate) {
    case Navigation::None:
      return;
    case Navigation::Archive:
      SetChoice(Navigate(CurrentChoice(), ChoiceKind::Archive, id));
      break;
    case Navigation::Entry:
      SetChoice(Navigate(CurrentChoice(), ChoiceKind::Entry, id));
      break;
  }
  // Redrawn also when the choice stood still, so a press always shows its answer.
  TAnalyzerApp::SendToMain(Cmd::RefreshDatePanel);
}
