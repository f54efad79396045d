#include "platform/qt/presented_image.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/qt/bitmap_image.h"

namespace {

// One logical row, pixels [left, right) of `from`, as one row of device pixels: each
// pixel k times from device column `x0` on, cut to [cut0, cut1).
void BlowUpRow(const std::uint32_t* from, int left, int right, int k, int x0, int cut0, int cut1,
               std::uint32_t* to) {
  int x = x0 + left * k;
  int i = left;
  // A partly cut first pixel, one device pixel at a time.
  for (; i < right && x < cut0; ++i)
    for (int j = 0; j < k; ++j, ++x)
      if (x >= cut0 && x < cut1) to[x] = from[i];
  if (k == 2) {
    // The common HiDPI factor: four pixels read and written doubled in two 16-byte
    // stores (SSE2 is part of every x86-64), then each pixel twice in one 64-bit store.
#if defined(__SSE2__)
    for (; i + 4 <= right && x + 8 <= cut1; i += 4, x += 8) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_unpacklo_epi32(four, four));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x + 4), _mm_unpackhi_epi32(four, four));
    }
#endif
    for (; i < right && x + 2 <= cut1; ++i, x += 2) {
      const std::uint64_t pair = (std::uint64_t{from[i]} << 32) | from[i];
      std::memcpy(to + x, &pair, sizeof pair);
    }
  } else {
    for (; i < right && x + k <= cut1; ++i)
      for (int j = 0; j < k; ++j) to[x++] = from[i];
  }
  for (; i < right && x < cut1; ++i)
    for (int j = 0; j < k && x < cut1; ++j, ++x) to[x] = from[i];
}

// The logical pixels `logical` of `from`, each as k x k device pixels at shift +
// logical * k (shift in device pixels) of a 32-bit image (`bits`, `stride` bytes a
// row), written only inside `cut`: each logical row blown up once, its other device
// rows copied from it.
void BlowUp(const Framebuffer& from, const Rect& logical, int k, QPoint shift, const QRect& cut,
            uchar* bits, qsizetype stride) {
  const int cut0 = cut.left();
  const int cut1 = cut.right() + 1;
  const auto bytes = static_cast<std::size_t>(cut1 - cut0) * 4;
  int y = cut.top();
  while (y <= cut.bottom()) {
    const int row = (y - shift.y()) / k;
    const std::uint32_t* pixels = from.Data() + static_cast<std::ptrdiff_t>(row) * from.Width();
    auto* first = reinterpret_cast<std::uint32_t*>(bits + y * stride);
    BlowUpRow(pixels, logical.Left, logical.Right, k, shift.x(), cut0, cut1, first);
    // The other device rows of this logical row, as far as the cut reaches.
    const int last = std::min(cut.bottom(), shift.y() + (row + 1) * k - 1);
    for (int copy = y + 1; copy <= last; ++copy)
      std::memcpy(bits + copy * stride + cut0 * 4, bits + y * stride + cut0 * 4, bytes);
    y = last + 1;
  }
}

}  // namespace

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
  if (whole_) {
    whole_ = false;
    std::memcpy(shown_.Data(), fb.Data(), static_cast<std::size_t>(w) * h * 4);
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
    changed = Rect{std::min(changed.Left, a), std::min(changed.Top, y), std::max(changed.Right, b),
                   y + 1};
  }
  return changed.Top < changed.Bottom ? changed : Rect{};
}

void PresentedImage::Draw(QPainter& painter, const Rect& logical) const {
  const Rect r = logical.Intersected(shown_.Bounds());
  if (r.Empty()) return;
  if (scale_ == 1) {
    painter.drawImage(QPoint(r.Left, r.Top), ImageView(shown_),
                      QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    return;
  }
  if (!DrawIntoDevice(painter, r)) DrawThroughScaledImage(painter, r);
}

// The backing store of a widget is a 32-bit image that the painter maps to by the
// scale k and a whole shift; its pixels are written where the raster engine would
// write them, inside the paint event's region, and the engine is left in sync.
bool PresentedImage::DrawIntoDevice(QPainter& painter, const Rect& logical) const {
  const int k = scale_;
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping())
    return false;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  const auto* image = static_cast<const QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QTransform t = painter.deviceTransform();
  if (t.type() > QTransform::TxScale || t.m11() != k || t.m22() != k ||
      t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return false;
  const int dx = static_cast<int>(t.dx());
  const int dy = static_cast<int>(t.dy());
  QRect cut = QRect(dx + logical.Left * k, dy + logical.Top * k, (logical.Right - logical.Left) * k,
                    (logical.Bottom - logical.Top) * k) &
              image->rect();
  const QRegion system = engine->systemClip();
  if (!system.isEmpty()) cut &= system.boundingRect();
  if (cut.isEmpty()) return true;
  // The raster engine took the image's pixels for itself when it began (detaching it
  // then); writing through the constant pointer reaches the very same memory, where a
  // non-constant access would copy the image if it were shared.
  BlowUp(shown_, logical, k, QPoint(dx, dy), cut, const_cast<uchar*>(image->constBits()),
         image->bytesPerLine());
  return true;
}

void PresentedImage::DrawThroughScaledImage(QPainter& painter, const Rect& logical) const {
  const int k = scale_;
  const int w = shown_.Width();
  const int h = shown_.Height();
  if (scaled_.width() != w * k || scaled_.height() != h * k)
    scaled_ = QImage(w * k, h * k, QImage::Format_RGB32);
  const QRect source(logical.Left * k, logical.Top * k, (logical.Right - logical.Left) * k,
                     (logical.Bottom - logical.Top) * k);
  BlowUp(shown_, logical, k, QPoint(0, 0), source, scaled_.bits(), scaled_.bytesPerLine());
  // In device pixels: the painter's scale by k undone, so that the raster engine sees no
  // transformation at all and copies rows, where with a scale it would run its
  // scaling loops even for an image of the same pixel ratio.
  painter.save();
  painter.scale(1.0 / k, 1.0 / k);
  painter.drawImage(source.topLeft(), scaled_, source);
  painter.restore();
}
