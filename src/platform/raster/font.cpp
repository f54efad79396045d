#include "platform/raster/font.h"

// Provisional metrics until the embedded font data lands.
namespace ScreenFont {

int CharWidth(char c) {
  return c == ' ' ? 4 : 7;
}

int TextWidth(std::string_view text) {
  int w = 0;
  for (char c : text) w += CharWidth(c);
  return w;
}

void DrawText(Framebuffer& target, const Rect& clip, int x, int y, std::string_view text,
              Rgb foreground, Rgb background) {
  const Rect c = clip.Intersected(target.Bounds());
  for (char ch : text) {
    const int w = CharWidth(ch);
    for (int yy = 0; yy < LineHeight; ++yy)
      for (int xx = 0; xx < w; ++xx) {
        const bool ink = ch != ' ' && xx > 0 && xx < w - 1 && yy >= 3 && yy <= 12;
        if (c.Contains(x + xx, y + yy)) target.Set(x + xx, y + yy, ink ? foreground : background);
      }
    x += w;
  }
}

}  // namespace ScreenFont
