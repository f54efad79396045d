#pragma once

#include <span>

#include "shell/main_window.h"
#include "shell/screen_table.h"

class Session;

// Screen 14, "Chance Check": whether the counts of a span are more than chance. Its
// first page draws each number's count as a bar against the expected count and the
// 95 % band of a fair game; the "Gaps" page lists each number's current gap and how
// rare it is. The span buttons go through the shared command table, with a sixth for
// the whole history; the page is the screen's own state and starts on the counts.
class TChanceScreen : public TMainWindow {
 public:
  enum class Page { Counts, Gaps };

  explicit TChanceScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  void FigureReady() override;
  // The span buttons and "All Draws" (which also go back from the gaps to the
  // counts), the "Draws to Test" menu and "Gaps".
  bool OnCommand(int id) override;

  Page Showing() const { return page_; }
  void Show(Page page) { page_ = page; }

 private:
  Page page_ = Page::Counts;
  bool spreadComputing_ = false;  // the last paint drew "computing..." for the spread
};

// The gaps page, painted inside the screen's frame.
void PaintGapsPage(DeviceContext& dc, Session& session);
