#include "platform/raster/framebuffer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <utility>

namespace {

// Below this many a fill writes four pixels at a time itself.
constexpr int LibraryRowLimit = 64;
constexpr int PrefetchRows = 8;
// From this many pixels on a fill is one string store (see FillLongPixels).
[[maybe_unused]] constexpr std::size_t StringStoreRun = 8192;
// Rows this close to the framebuffer's width are filled as one run through the pixels
// between them, which are put back afterwards.
constexpr std::size_t MostBetweenRows = 8;
constexpr int FewestRowsAsOneRun = 16;
constexpr std::size_t MostKept = MostBetweenRows * 512;
// FillRects takes its rects this many at a time.
constexpr std::size_t RectsAtOnce = 64;

template <std::size_t Width>
void FillColumn(std::uint32_t* row, std::size_t stride, int rows, std::uint32_t v) {
  for (int y = 0; y < rows; ++y, row += stride) {
    if (y + PrefetchRows < rows)
      __builtin_prefetch(row + static_cast<std::size_t>(PrefetchRows) * stride, 1);
    for (std::size_t x = 0; x < Width; ++x) row[x] = v;
  }
}

// Fills `rows` rows of `width` pixels from `row` on as one run from the first row's
// start to the last row's end, so that the fill can be a single string store; the
// `Between` pixels between the rows are kept aside and put back, a fixed number per
// row so that no copy call is made for each. Out of line, so that the room it keeps
// them in is no part of every other fill's stack frame.
template <std::size_t Between>
[[gnu::noinline]] void FillThroughRows(std::uint32_t* row, std::size_t stride, int rows,
                                       std::uint32_t v) {
  const std::size_t width = stride - Between;
  std::array<std::uint32_t, MostKept> kept;
  std::uint32_t* gap = row + width;
  std::size_t k = 0;
  for (int y = 0; y + 1 < rows; ++y, gap += stride, k += Between)
    for (std::size_t i = 0; i < Between; ++i) kept[k + i] = gap[i];
  FillPixels(row, stride * static_cast<std::size_t>(rows - 1) + width, v);
  gap = row + width;
  k = 0;
  for (int y = 0; y + 1 < rows; ++y, gap += stride, k += Between)
    for (std::size_t i = 0; i < Between; ++i) gap[i] = kept[k + i];
}

template <std::size_t... Between>
void FillThroughRowsOf(std::size_t between, std::uint32_t* row, std::size_t stride, int rows,
                       std::uint32_t v, std::index_sequence<Between...>) {
  ((between == Between + 1 ? FillThroughRows<Between + 1>(row, stride, rows, v) : void()), ...);
}

// Row by row from `top`, the rects whose tops are `tops` (rising) at the left edges
// `lefts`, down to the common bottom; each rect's part of a row is a single store.
template <std::size_t Width>
void FillColumnsAcross(std::uint32_t* pixels, std::size_t stride, int top, int bottom,
                       const std::array<int, RectsAtOnce>& tops,
                       const std::array<std::uint32_t, RectsAtOnce>& lefts, std::size_t count,
                       std::uint32_t v) {
  std::array<std::uint32_t, Width> ink;
  ink.fill(v);
  std::uint32_t* row = pixels + static_cast<std::size_t>(top) * stride;
  std::size_t reached = 0;
  for (int y = top; y < bottom; ++y, row += stride) {
    while (reached < count && tops[reached] <= y) ++reached;
    for (std::size_t i = 0; i < reached; ++i) std::memcpy(row + lefts[i], ink.data(), sizeof(ink));
  }
}

// Rects of one width of 1 to 4 pixels down to one bottom (a chart's bars from its
// baseline, its ticks): row by row, each rect's part a single store, the rects taken
// in order of their tops so a row visits only those that reach it. False, with
// nothing drawn, for rects that are not alike.
bool FillAlikeColumns(std::uint32_t* pixels, std::size_t stride, std::span<const Rect> rects,
                      std::uint32_t v) {
  const Rect& a = rects.front();
  const int width = a.Right - a.Left;
  if (width > 4) return false;
  std::array<int, RectsAtOnce> tops;
  std::array<std::uint32_t, RectsAtOnce> lefts;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& c = rects[i];
    if (c.Bottom != a.Bottom || c.Right - c.Left != width) return false;
    // Put in order of the tops as they come: a few dozen, mostly in order already.
    std::size_t k = i;
    for (; k > 0 && tops[k - 1] > c.Top; --k) tops[k] = tops[k - 1], lefts[k] = lefts[k - 1];
    tops[k] = c.Top;
    lefts[k] = static_cast<std::uint32_t>(c.Left);
  }
  const std::size_t n = rects.size();
  switch (width) {
    case 1:
      FillColumnsAcross<1>(pixels, stride, tops[0], a.Bottom, tops, lefts, n, v);
      break;
    case 2:
      FillColumnsAcross<2>(pixels, stride, tops[0], a.Bottom, tops, lefts, n, v);
      break;
    case 3:
      FillColumnsAcross<3>(pixels, stride, tops[0], a.Bottom, tops, lefts, n, v);
      break;
    default:
      FillColumnsAcross<4>(pixels, stride, tops[0], a.Bottom, tops, lefts, n, v);
      break;
  }
  return true;
}

}  // namespace

void FillLongPixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
#if defined(__x86_64__)
  // Tens of kilobytes at once: the string store writes whole cache lines without
  // reading them first, as memset does at this size, while the library's 32-bit fill
  // reads each line before it writes it (a sixth slower over a framebuffer).
  if (count >= StringStoreRun) {
    asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(value) : "memory");
    return;
  }
#endif
  // The C library's 32-bit fill runs at memset speed, with the widest stores of the
  // machine it runs on (chosen at run time, so no compiler flag is needed); a plain
  // loop over 4-byte stores is several times slower at -O2.
  if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
    if (count >= static_cast<std::size_t>(LibraryRowLimit)) {
      std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(value), count);
      return;
    }
  }
  // The rows of frames and boxes, a few dozen pixels: four at a time, as one 16-byte
  // copy each, which the compiler makes a single store, and the last four again
  // where the count is not a multiple of four.
  const std::array<std::uint32_t, 4> four{value, value, value, value};
  for (std::size_t i = 0; i + four.size() <= count; i += four.size())
    std::memcpy(first + i, four.data(), sizeof(four));
  std::memcpy(first + count - four.size(), four.data(), sizeof(four));
}

Framebuffer::Framebuffer(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Pack(fill)) {}

Rgb Framebuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{};
  return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Framebuffer::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(colour);
}

void Framebuffer::Fill(Rgb colour) {
  FillPixels(pixels_.data(), pixels_.size(), Pack(colour));
}

void Framebuffer::FillRect(const Rect& r, Rgb colour) {
  const Rect c = r.Intersected(Bounds());
  if (c.Empty()) return;
  const std::uint32_t v = Pack(colour);
  const auto stride = static_cast<std::size_t>(width_);
  const auto width = static_cast<std::size_t>(c.Right - c.Left);
  std::uint32_t* row =
      pixels_.data() + static_cast<std::size_t>(c.Top) * stride + static_cast<std::size_t>(c.Left);
  // Whole rows lie end to end: one fill for all of them.
  if (width == stride) {
    FillPixels(row, width * static_cast<std::size_t>(c.Bottom - c.Top), v);
    return;
  }
  // Nearly whole rows (a screen's background box): one run, see FillThroughRows.
  const int rows = c.Bottom - c.Top;
  if (FillsAsOneRun(c))
    return FillThroughRowsOf(stride - width, row, stride, rows, v,
                             std::make_index_sequence<MostBetweenRows>());
  // Rows shorter than a ShortRun are written by FillPixels without a library call.
  if (width < ShortRun) {
    // A narrow column touches a new cache line on every row, and a framebuffer does
    // not fit in the nearer caches: asking for the lines a few rows ahead keeps the
    // stores from waiting on each line in turn.
    switch (width) {
      // The bars and grid lines of the charts, 1 to 4 pixels wide: a fixed number of
      // stores a row, without a loop over them.
      case 1:
        return FillColumn<1>(row, stride, rows, v);
      case 2:
        return FillColumn<2>(row, stride, rows, v);
      case 3:
        return FillColumn<3>(row, stride, rows, v);
      case 4:
        return FillColumn<4>(row, stride, rows, v);
      default:
        break;
    }
    for (int y = 0; y < rows; ++y, row += stride) {
      if (y + PrefetchRows < rows)
        __builtin_prefetch(row + static_cast<std::size_t>(PrefetchRows) * stride, 1);
      FillPixels(row, width, v);
    }
    return;
  }
  for (int y = c.Top; y < c.Bottom; ++y, row += stride) FillPixels(row, width, v);
}

bool Framebuffer::FillsAsOneRun(const Rect& r) const {
  const auto width = static_cast<std::size_t>(r.Right - r.Left);
  const auto stride = static_cast<std::size_t>(width_);
  const int rows = r.Bottom - r.Top;
  // Whole rows lie end to end already.
  if (width == stride) return rows > 0;
  if (width > stride || rows < FewestRowsAsOneRun) return false;
  const std::size_t between = stride - width;
  return between <= MostBetweenRows && between * static_cast<std::size_t>(rows - 1) <= MostKept;
}

void Framebuffer::FillRects(std::span<const Rect> rects, Rgb colour) {
  // One colour for all, so the order does not matter: row by row, every rect's part
  // of a row written while the row is at hand, rather than each rect down its column,
  // which touches a new cache line on every row.
  constexpr std::size_t Batch = RectsAtOnce;
  std::array<Rect, Batch> clipped{};
  const std::uint32_t v = Pack(colour);
  const auto stride = static_cast<std::size_t>(width_);
  for (std::size_t first = 0; first < rects.size(); first += Batch) {
    std::size_t count = 0;
    int top = height_, bottom = 0;
    for (std::size_t i = first; i < std::min(rects.size(), first + Batch); ++i) {
      const Rect c = rects[i].Intersected(Bounds());
      if (c.Empty()) continue;
      clipped[count++] = c;
      top = std::min(top, c.Top);
      bottom = std::max(bottom, c.Bottom);
    }
    if (count == 0) continue;
    if (FillAlikeColumns(pixels_.data(), stride, std::span(clipped).first(count), v)) continue;
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * stride;
      for (std::size_t i = 0; i < count; ++i) {
        const Rect& c = clipped[i];
        if (y < c.Top || y >= c.Bottom) continue;
        FillPixels(row + c.Left, static_cast<std::size_t>(c.Right - c.Left), v);
      }
    }
  }
}
