#pragma once

#include <span>
#include <string>

#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "tickets/ticket.h"

// Screen 19, "Prize Table": the fixed prize for 2, 3, 4 and 5 matches, changed with
// buttons (or Up and Down for the tier, Left and Right for 1.00 less or more) and kept
// with "Save Prizes" (or Enter). Until a table is saved, the program shows matches and
// says that no prizes are set.
class TPrizeTableScreen : public TMainWindow {
 public:
  bool OnCommand(int id) override;
  explicit TPrizeTableScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;

  int Tier() const { return tier_; }
  const PrizeTable& Working() const { return working_; }
  void StepTier(int by);
  void Change(int command);
  void Save();

 private:
  std::vector<std::string> Lines() const;

  PrizeTable working_;
  bool saved_ = false;  // the store holds a table
  int tier_ = 2;
  std::string problem_;
};
