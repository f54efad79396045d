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
  if (scale_ > 1 && (scaled_.width() != w * scale_ || scaled_.height() != h * scale_)) {
    // Kept at a ratio of 1: Draw places it in device pixels itself.
    scaled_ = QImage(w * scale_, h * scale_, QImage::Format_RGB32);
    whole_ = true;
  }
  if (whole_) {
    whole_ = false;
    std::memcpy(shown_.Data(), fb.Data(), static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h && scale_ > 1; ++y) RescaleRow(y, 0, w);
    return fb.Bounds();
  }
  Rect changed{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* now = fb.Data() + static_cast<std::ptrdiff_t>(y) * w;
    std::uint32_t* was = shown_.Data() + static_cast<std::ptrdiff_t>(y) * w;
    if (std::memcmp(now, was, static_cast<std::size_t>(w) * 4) == 0) continue;
    int a = 0;
    while (now[a] == was[a]) ++a;
    int b = w;
    while (now[b - 1] == was[b - 1]) --b;
    std::memcpy(was + a, now + a, static_cast<std::size_t>(b - a) * 4);
    // Only the row's own changed span is blown up, not the whole bounding rectangle.
    if (scale_ > 1) RescaleRow(y, a, b);
    changed = Rect{std::min(changed.Left, a), std::min(changed.Top, y), std::max(changed.Right, b),
                   y + 1};
  }
  return changed.Top < changed.Bottom ? changed : Rect{};
}

void PresentedImage::RescaleRow(int y, int left, int right) {
  const int k = scale_;
  const std::uint32_t* from = shown_.Data() + static_cast<std::ptrdiff_t>(y) * shown_.Width();
  auto* first = reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y * k)) + left * k;
  if (k == 2) {
    // The common HiDPI factor: each pixel twice on both rows, in 64-bit stores, without
    // reading the first row back for the second.
    auto* upper = reinterpret_cast<std::uint64_t*>(first);
    auto* lower = reinterpret_cast<std::uint64_t*>(scaled_.scanLine(y * k + 1)) + left;
    for (int x = left; x < right; ++x) {
      const std::uint64_t pair = (std::uint64_t{from[x]} << 32) | from[x];
      *upper++ = pair;
      *lower++ = pair;
    }
    return;
  }
  std::uint32_t* to = first;
  for (int x = left; x < right; ++x)
    for (int i = 0; i < k; ++i) *to++ = from[x];
  const auto bytes = static_cast<std::size_t>(right - left) * k * 4;
  for (int i = 1; i < k; ++i)
    std::memcpy(reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y * k + i)) + left * k, first,
                bytes);
}

void PresentedImage::Draw(QPainter& painter, const Rect& logical) const {
  const int k = scale_;
  const QRect source(logical.Left * k, logical.Top * k, (logical.Right - logical.Left) * k,
                     (logical.Bottom - logical.Top) * k);
  if (k == 1) {
    painter.drawImage(QPoint(logical.Left, logical.Top), ImageView(shown_), source);
    return;
  }
  // In device pixels: the painter's scale by k undone, so that the raster engine sees no
  // transformation at all and copies rows, where with a scale it would run its
  // scaling loops even for an image of the same pixel ratio.
  painter.save();
  painter.scale(1.0 / k, 1.0 / k);
  painter.drawImage(source.topLeft(), scaled_, source);
  painter.restore();
}
