#pragma once

#include <string>

#include "base/result.h"

// Where the program shows its windows, decided from the environment before any Qt
// object exists: Qt itself aborts with a long trace when its platform cannot start.

// Whether Qt can find somewhere to show windows at all. `qpaPlatform` is
// QT_QPA_PLATFORM; a platform that needs no display server (offscreen, minimal, vnc, a
// framebuffer device) counts as a display.
bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// Whether the X server that `display` names answers. A DISPLAY naming a server that
// is gone would otherwise end in Qt's abort trace. Display names of a form this does
// not know count as reachable, and Qt decides.
bool XServerReachable(const char* display);

// The socket a Wayland client connects to: WAYLAND_DISPLAY itself when it is a path,
// else that name in the runtime directory; empty when there is no runtime directory.
std::string WaylandSocketPath(const char* waylandDisplay, const char* runtimeDir);

// What the environment and the machine offer. The servers' answers are only read for
// the display variables that are set.
struct DisplayProbe {
  const char* Display = nullptr;         // DISPLAY
  const char* WaylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* QpaPlatform = nullptr;     // QT_QPA_PLATFORM, when the user chose
  bool XcbPlugin = true;                 // Qt's platform plugins are installed
  bool WaylandPlugin = true;
  bool XServerAnswers = false;
  bool CompositorAnswers = false;
};

// What QT_QPA_PLATFORM becomes (empty: left as it is); or, when no platform can show
// the windows, one line that says why and what to do, and the program ends with 1.
// X11 whenever an X server answers on DISPLAY: the screens are placed exactly over
// the window they were opened from, which only X11 lets a program do. Wayland when it
// is the only display, or when the X server named is gone. A platform the user asked
// for is kept.
Result<std::string> ChoosePlatform(const DisplayProbe& probe);

// The probe of this process's environment and machine.
DisplayProbe ProbeDisplays();

// Chooses for this process and sets QT_QPA_PLATFORM (and an absolute WAYLAND_DISPLAY,
// which stays right when XDG_RUNTIME_DIR is changed later). Fails with the problem
// line when no platform was found.
Status PrepareDisplayPlatform();

// While it lives, Qt's fatal message that no platform plugin could start becomes one
// line on stderr and exit code 1 instead of an abort, and the plugin loader's warnings
// that come before it are held back; they are let through if Qt starts after all.
// Lives around the construction of the application object.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
