#pragma once

#include <span>

#include "platform/window/window.h"

// Where an arrow key takes the keyboard among a window's push buttons: to the
// neighbour by place. The neighbour towards a side is the nearest button on that side
// that shares some of the current button's rows (for Left and Right) or columns (for
// Up and Down); of two equally near, the one whose middle lies closer, then the one
// made first. No Qt here.

// The index in `buttons` of the neighbour of buttons[from] towards `key` (Left, Right,
// Up or Down), or -1 when there is none on that side (the keyboard then stays).
int NeighbourButton(std::span<const ButtonSpec> buttons, int from, Key key);
