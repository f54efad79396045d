#pragma once

#include <memory>

#include "shell/main_window.h"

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
  void Command(int id) override;

  Page Showing() const { return page_; }

 private:
  Page page_ = Page::Counts;
};

std::unique_ptr<TMainWindow> MakeChanceScreen(TMainWindow* parent);

// The gaps page, painted inside the screen's frame.
void PaintGapsPage(DeviceContext& dc);
