/*
 * Writes the _MOTIF_WM_HINTS property straight to the X server over Qt's own connection. The
 * window kind picks the bits, and the property replaces whatever the window carried before.
 * Without an X11 connection or the atom, nothing is written.
 */
#include "platform/qt/window_manager_hints.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Field bits of _MOTIF_WM_HINTS, as every window manager that reads it defines them.
constexpr unsigned HintsFunctions = 1U << 0;
constexpr unsigned HintsDecorations = 1U << 1;
constexpr unsigned FunctionMove = 1U << 2;
constexpr unsigned FunctionMinimize = 1U << 3;
constexpr unsigned FunctionClose = 1U << 5;
constexpr unsigned DecorBorder = 1U << 1;
constexpr unsigned DecorTitle = 1U << 3;
constexpr unsigned DecorMenu = 1U << 4;
constexpr unsigned DecorMinimize = 1U << 5;

// Waits for the server's reply, so each call costs a round trip. The 0 asks for the atom to be
// created if it does not exist yet; a failed request gives XCB_ATOM_NONE. The reply belongs to the
// caller and must be freed.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

}  // namespace

// Both flag bits are set so that the two fields count; resizing and maximizing are withheld by
// leaving their bits out.
MotifHints MotifHintsFor(WindowKind kind) {
  switch (kind) {
    case WindowKind::Main:
      return {HintsFunctions | HintsDecorations, FunctionMove | FunctionMinimize | FunctionClose,
              DecorBorder | DecorTitle | DecorMenu | DecorMinimize};
    case WindowKind::Screen:
      return {HintsFunctions | HintsDecorations, FunctionMove | FunctionClose,
              DecorBorder | DecorTitle};
  }
  // For a value outside the enumeration: zero flags claim neither field.
  return {};
}

void AskWindowManagerForFrame(QWidget& frame, WindowKind kind) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* c = x11->connection();
  const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  const MotifHints h = MotifHintsFor(kind);
  // The property is five 32-bit fields; the last two stay 0 and no flag bit marks them as set.
  const std::array<std::uint32_t, 5> value{h.Flags, h.Functions, h.Decorations, 0, 0};
  // The QWindow's id: the widget's winId() marks the frame native, which makes every
  // widget of its opener (the menu bar, the client area) a native window as well.
  const QWindow* window = frame.windowHandle();
  const WId id = window != nullptr ? window->winId() : frame.winId();
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id), hints, hints, 32,
                      value.size(), value.data());
  // xcb only queues the request; flushing sends it now, without waiting for an answer.
  xcb_flush(c);
}
