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
  for (const DialogResource& d : AllDialogs()) {
    int texts = 0;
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
    // Which dialogs exist follows from the table of screens (ScreenResources.*); each
    // says something.
    EXPECT_GT(texts, 0) << d.Name << " has no text";
  }
}

}  // namespace
