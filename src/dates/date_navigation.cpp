#include "dates/date_navigation.h"

#include <optional>

#include "dates/date_selection.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/screen_table.h"

namespace {

std::optional<ChoiceKind> OpenChoiceKind() {
  // Only the open date screen moves: a second-level screen covering it keeps the
  // choice it was built for, and its own row has no navigation.
  const ScreenRow* open = FindScreen(ScreenState);
  switch (open == nullptr ? Navigation::None : open->Navigate) {
    case Navigation::None:
      return std::nullopt;
    case Navigation::Archive:
      return ChoiceKind::Archive;
    case Navigation::Entry:
      return ChoiceKind::Entry;
  }
  return std::nullopt;
}

}  // namespace

void ChooseDateOf(int index) {
  const std::optional<ChoiceKind> kind = OpenChoiceKind();
  if (!kind) return;
  const std::optional<DateChoice> chosen = ChooseDraw(CurrentChoice(), *kind, index);
  if (!chosen) return;
  SetChoice(*chosen);
  TAnalyzerApp::SendToMain(Cmd::RefreshDatePanel);
}

void NavigateDate(TMainWindow& /*w*/, int id) {
  const std::optional<ChoiceKind> kind = OpenChoiceKind();
  if (!kind) return;
  SetChoice(Navigate(CurrentChoice(), *kind, id));
  // Redrawn also when the choice stood still, so a press always shows its answer.
  TAnalyzerApp::SendToMain(Cmd::RefreshDatePanel);
}
