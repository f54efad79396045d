#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dates/date_selection.h"
#include "shell/main_window.h"

// What the three date-selection screens share: the calendar on the left half, the
// chosen draw's date and numbers on the right, and the panel that navigation redraws
// in place. The screens differ only in their state, caption, buttons and menu.
class TDateScreen : public TMainWindow {
 public:
  void Paint(DeviceContext& dc) override { PaintCalendar(dc); }
  void PaintCalendar(DeviceContext& dc);
  // Redraws the month, the framed day, the date line and the numbers in place.
  void DrawDatePanel();
  // 1021..1026, 301..304, 401..404: moves the chosen draw as the screen's navigation
  // allows and redraws the panel in place.
  bool OnCommand(int id) override;
  // A click on the day of draw `index` in the calendar: chooses that draw and redraws
  // the panel in place, as navigation does; nothing when the screen's navigation could
  // not reach it.
  void ChooseDate(int index);
  // The arrows, Home and End press the navigation buttons: Left and Right one draw,
  // Up and Down eight, Home and End the first and last entered draw.
  bool KeyDown(Key key) override;
  // A click on a day of the calendar that has a draw chooses that draw, within the
  // same bounds as the navigation buttons; other clicks do nothing.
  void LButtonDown(int x, int y) override;
  std::string ScreenText() const override;
  // The chosen draw ("Chosen draw: ..."), current: the screen's keys step it.
  std::vector<AccessibleItem> AccessibleItems() const override;

 protected:
  explicit TDateScreen(TMainWindow* parent) : TMainWindow(parent) {}
  // The buttons of the two archive date screens, which differ only in the text of the
  // one that opens their second-level screen ("View Chart", "View Graph").
  static std::vector<ButtonSpec> ArchiveButtons(std::string_view openText);

 private:
  // How this screen moves its chosen draw while it is the open screen; none else.
  std::optional<ChoiceKind> OwnChoiceKind() const;
  // Every day's frame, or only those of the day framed before and the day framed now.
  enum class Frames { Every, Changed };
  void PaintDatePanel(DeviceContext& dc, Frames frames);
  // The grid cell (7 per row, from 0) whose frame the surface shows in red; -1 when
  // none is known.
  int shownChosenCell_ = -1;
};
