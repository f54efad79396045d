#pragma once

#include <functional>
#include <vector>

class QWidget;

// Runs `jobs` once, from the event loop, when the window of `client` shows its whole
// first picture: after it took the keyboard and repainted what that changes (the
// focused button's frame), or, when the window is not made active (a window manager
// that keeps the focus elsewhere), a moment after it was shown. Jobs that ran earlier
// would hold that repaint back. Nothing runs once `client` is gone.
void RunWhenFirstPictureIsWhole(QWidget* client, std::vector<std::function<void()>> jobs);
