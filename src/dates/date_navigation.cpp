#include <optional>

#include "dates/date_screen.h"
#include "dates/date_selection.h"
#include "shell/commands.h"
#include "shell/session.h"

std::optional<ChoiceKind> TDateScreen::OwnChoiceKind() const {
  // Only the open date screen moves: a second-level screen covering it keeps the
  // choice it was built for.
  if (Shared().State() != State()) return std::nullopt;
  const ScreenRow* own = Shared().FindScreen(State());
  switch (own == nullptr ? Navigation::None : own->Navigate) {
    case Navigation::None:
      return std::nullopt;
    case Navigation::Archive:
      return ChoiceKind::Archive;
    case Navigation::Entry:
      return ChoiceKind::Entry;
  }
  return std::nullopt;
}

bool TDateScreen::OnCommand(int id) {
  const bool navigation = (id >= Cmd::NavigateFirst && id <= Cmd::NavigateLast) ||
                          (id >= Cmd::GoBackFirst && id <= Cmd::GoBackLast) ||
                          (id >= Cmd::GoForwardFirst && id <= Cmd::GoForwardLast);
  if (!navigation) return false;
  const std::optional<ChoiceKind> kind = OwnChoiceKind();
  if (!kind) return false;
  Chosen().Date = Navigate(Chosen().Date, *kind, id);
  // Redrawn also when the choice stood still, so a press always shows its answer.
  DrawDatePanel();
  return true;
}

void TDateScreen::ChooseDate(int index) {
  const std::optional<ChoiceKind> kind = OwnChoiceKind();
  if (!kind) return;
  const std::optional<DateChoice> chosen = ChooseDraw(Chosen().Date, *kind, index);
  if (!chosen) return;
  Chosen().Date = *chosen;
  DrawDatePanel();
}
