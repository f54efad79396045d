/*
 * Scans the buttons once and keeps the best candidate so far, by gap along the key's axis, then by
 * distance between middles across it. Columns and Rows reduce a button to spans, so one loop
 * serves all four keys.
 */
#include "platform/window/button_neighbours.h"

#include <cstdlib>
#include <limits>

namespace {

// A button's extent along one axis, [First, Last).
struct Span {
  int First = 0;
  int Last = 0;
  bool Overlaps(const Span& o) const { return First < o.Last && o.First < Last; }
  int Twice() const { return First + Last; }  // twice the middle: whole numbers
};

Span Columns(const ButtonSpec& b) {
  return {b.X, b.X + b.Width};
}
Span Rows(const ButtonSpec& b) {
  return {b.Y, b.Y + b.Height};
}

}  // namespace

int NeighbourButton(std::span<const ButtonSpec> buttons, int from, Key key) {
  if (from < 0 || from >= static_cast<int>(buttons.size())) return -1;
  const bool across = key == Key::Left || key == Key::Right;
  const bool forward = key == Key::Right || key == Key::Down;
  if (!across && key != Key::Up && key != Key::Down) return -1;
  const ButtonSpec& at = buttons[static_cast<std::size_t>(from)];
  // Along: the axis the key moves on; beside: the one the neighbour must share.
  const Span along = across ? Columns(at) : Rows(at);
  const Span beside = across ? Rows(at) : Columns(at);
  int best = -1;
  int bestGap = std::numeric_limits<int>::max();
  int bestOffset = std::numeric_limits<int>::max();
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (i == from) continue;
    const ButtonSpec& b = buttons[static_cast<std::size_t>(i)];
    const Span bAlong = across ? Columns(b) : Rows(b);
    const Span bBeside = across ? Rows(b) : Columns(b);
    if (!beside.Overlaps(bBeside)) continue;
    // Last is exclusive, so buttons that touch have gap 0 and still qualify: from columns [10,
    // 30), Right to a button at X 30 gives 30 - 30 = 0.
    const int gap = forward ? bAlong.First - along.Last : along.First - bAlong.Last;
    if (gap < 0) continue;  // not wholly on that side
    // Doubled middles keep halves exact: [0, 5) and [0, 8) give 5 and 8, so 3 stands for 1.5
    // pixels.
    const int offset = std::abs(bBeside.Twice() - beside.Twice());
    // Strict comparisons leave the lower index in place on a full tie.
    if (gap < bestGap || (gap == bestGap && offset < bestOffset)) {
      best = i;
      bestGap = gap;
      bestOffset = offset;
    }
  }
  return best;
}
