#include "platform/qt/presented_image.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/bitmap_image.h"

int WholeScale(double devicePixelRatio) {
  return std::max(1, static_cast<int>(std::floor(devicePixelRatio + 0.5)));
}

PresentedImage::PresentedImage(int width, int height) : shown_(width, height) {}

bool PresentedImage::SetScale(int k) {
  k = std::max(1, k);
  if (k == scale_) return false;
  scale_ = k;
  whole_ = true;
  return true;
}

Rect PresentedImage::TakeChanges(const Framebuffer& fb) {
  const int w = fb.Width();
  const int h = fb.Height();
  Rect changed{};
  if (whole_) {
    std::memcpy(shown_.Data(), fb.Data(), static_cast<std::size_t>(w) * h * 4);
    changed = fb.Bounds();
    whole_ = false;
  } else {
    int left = w;
    int right = 0;
    int top = h;
    int bottom = 0;
    for (int y = 0; y < h; ++y) {
      const std::uint32_t* now = fb.Data() + static_cast<std::ptrdiff_t>(y) * w;
      std::uint32_t* was = shown_.Data() + static_cast<std::ptrdiff_t>(y) * w;
      if (std::memcmp(now, was, static_cast<std::size_t>(w) * 4) == 0) continue;
      int a = 0;
      while (now[a] == was[a]) ++a;
      int b = w;
      while (now[b - 1] == was[b - 1]) --b;
      std::memcpy(was + a, now + a, static_cast<std::size_t>(b - a) * 4);
      left = std::min(left, a);
      right = std::max(right, b);
      top = std::min(top, y);
      bottom = y + 1;
    }
    if (top < bottom) changed = Rect{left, top, right, bottom};
  }
  if (scale_ > 1 && !changed.Empty()) Rescale(changed);
  return changed;
}

void PresentedImage::Rescale(const Rect& r) {
  const int k = scale_;
  if (scaled_.width() != shown_.Width() * k || scaled_.height() != shown_.Height() * k) {
    scaled_ = QImage(shown_.Width() * k, shown_.Height() * k, QImage::Format_RGB32);
    scaled_.setDevicePixelRatio(k);
    Rescale(shown_.Bounds());
    return;
  }
  const int w = shown_.Width();
  const auto rowBytes = static_cast<std::size_t>(r.Right - r.Left) * k * 4;
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::uint32_t* from = shown_.Data() + static_cast<std::ptrdiff_t>(y) * w;
    auto* first = reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y * k)) + r.Left * k;
    std::uint32_t* to = first;
    for (int x = r.Left; x < r.Right; ++x)
      for (int i = 0; i < k; ++i) *to++ = from[x];
    for (int i = 1; i < k; ++i)
      std::memcpy(reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y * k + i)) + r.Left * k, first,
                  rowBytes);
  }
}

void PresentedImage::Draw(QPainter& painter, const Rect& logical) const {
  const int k = scale_;
  const QPoint at(logical.Left, logical.Top);
  const QRect source(logical.Left * k, logical.Top * k, (logical.Right - logical.Left) * k,
                     (logical.Bottom - logical.Top) * k);
  // Device pixel for device pixel: the painter's scale meets the image's own ratio.
  if (k > 1) {
    painter.drawImage(at, scaled_, source);
  } else {
    painter.drawImage(at, ImageView(shown_), source);
  }
}
