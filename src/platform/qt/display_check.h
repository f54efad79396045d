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

// When the program would show its windows on an X server (DISPLAY set, no Wayland,
// no other platform asked for): whether that server answers. A DISPLAY naming a
// server that is gone would otherwise end in Qt's abort trace. Display names of a
// form this does not know count as reachable, and Qt decides.
bool XServerReachable(const char* display);
bool WouldUseXServer(const char* display, const char* waylandDisplay, const char* qpaPlatform);

constexpr const char* UnreachableDisplayMessage = "pentivo: cannot reach the X display ";
