#include "dates/date_selection.h"
#include "shell/application.h"
#include "shell/command_hooks.h"
#include "shell/commands.h"
#include "shell/screen_state.h"

namespace {

enum class Navigable { No, Archive, Entry };

Navigable NavigableIn(int state) {
  switch (state) {
    case 5:
    case 8:
      return Navigable::Archive;
    case 7:
      return Navigable::Entry;
    // A second-level screen covers the date screen: its choice must stay as the open
    // screen was built for it.
    case 11:
    case 12:
    case 13:
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
      return Navigable::No;
  }
  return Navigable::No;
}

}  // namespace

void NavigateDate(TMainWindow& /*w*/, int id) {
  switch (NavigableIn(ScreenState)) {
    case Navigable::No:
      return;
    case Navigable::Archive:
      SetChoice(Navigate(CurrentChoice(), ChoiceKind::Archive, id));
      break;
    case Navigable::Entry:
      SetChoice(Navigate(CurrentChoice(), ChoiceKind::Entry, id));
      break;
  }
  // Redrawn also when the choice stood still, so a press always shows its answer.
  TAnalyzerApp::SendToMain(Cmd::RefreshDatePanel);
}
