#include <gtest/gtest.h>

#include <string>

#include "platform/raster/font.h"
#include "platform/window/dialog_layout.h"

namespace {

bool IsText(const DialogControl& c) {
  return c.Type == DialogControl::Kind::Text || c.Type == DialogControl::Kind::CentredText;
}

// Every text of every dialog, wrapped in our font at its control's width, shows whole.
TEST(DialogTextFit, EveryTextShowsWhole) {
  int texts = 0;
  for (const DialogResource& d : AllDialogs()) {
    for (const DialogControl& c : d.Controls) {
      if (!IsText(c)) continue;
      ++texts;
      std::string wrapped;
      const Rect r = DialogLayout::PixelRect(c);
      for (std::string_view line : DialogLayout::WrapText(c.Text, r.Right - r.Left))
        wrapped +=
            "\n  " + std::to_string(ScreenFont::TextWidth(line)) + " px: " + std::string(line);
      EXPECT_TRUE(DialogLayout::TextFits(d, c))
          << d.Name << " control at (" << c.X << ", " << c.Y << "), " << r.Right - r.Left << " x "
          << r.Bottom - r.Top << " px, in a dialog " << d.Width * 2 << " px wide:" << wrapped;
    }
  }
  EXPECT_EQ(texts, 83);  // 81 help texts and the About dialog's two
}

}  // namespace
