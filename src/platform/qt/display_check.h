#pragma once

// Whether Qt can find somewhere to show windows, decided from the environment before
// any Qt object exists: Qt itself aborts with a long trace when it cannot.
// `qpaPlatform` is QT_QPA_PLATFORM; a platform that needs no display server
// (offscreen, minimal, vnc, a framebuffer device) counts as a display.
bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform);

// The same, read from this process's environment.
bool HasDisplay();

constexpr const char* NoDisplayMessage =
    "pentivo: no display found; set DISPLAY or WAYLAND_DISPLAY";
