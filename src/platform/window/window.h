#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/raster/device_context.h"
#include "platform/raster/palette.h"

// Our small window class library: what a window of the program is and asks of the
// platform, with no toolkit in sight. platform/qt hosts these windows on screen;
// platform/headless hosts them in memory for tests and the renderer.

constexpr int ClientWidth = 640;
constexpr int ClientHeight = 440;
// The window class's background, what a window is erased to before its paint.
constexpr Rgb WindowBackground = Palette::LightGrey;

struct ButtonSpec {
  int Id = 0;
  std::string Text;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

enum class WindowKind {
  Main,    // caption, system menu and minimize box; its closing ends the program
  Screen,  // caption only; stays above its parent and goes with it
};

// The keys a window may give a meaning of its own, beyond its buttons (Tab, Space,
// Enter on a focused button), its way out (Esc) and its help (F1), which the platform
// handles alike for every window.
enum class Key { Left, Right, Up, Down, Home, End, Space, Enter };

class TWindow;

// A part of the client area that a screen reader reaches on its own, beside the whole
// window's ScreenText: the chosen date, the tested number, a number of the entry grid
// or one of its slots.
enum class AccessibleKind {
  Value,   // a text that changes as the user steps (the chosen date, the tested number)
  Toggle,  // a number that a press selects or deselects
};

struct AccessibleItem {
  AccessibleKind Kind = AccessibleKind::Value;
  std::string Name;      // what is read: "Tested number: 7", "7, selected", "Slot 2: empty"
  Rect Area;             // client coordinates
  bool Checked = false;  // a toggle that is on
  bool Current = false;  // where the window's keys act now
  friend bool operator==(const AccessibleItem&, const AccessibleItem&) = default;
};

// What the platform does for one created window.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Adds `r` to the update region without erasing; the window's Paint then runs with
  // a device context clipped to it.
  virtual void InvalidateRect(const Rect& r) = 0;
  // The window's pixels, for drawing outside painting.
  virtual Framebuffer& Surface() = 0;
  // Shows what was drawn on Surface() outside painting.
  virtual void Present() = 0;
  // Items of the window's menu by command id; ids the menu lacks are ignored.
  virtual void EnableMenuItem(int id, bool enabled) = 0;
  virtual bool IsMenuItemEnabled(int id) const = 0;
};

// A device context obtained outside painting: draws straight into the window's
// framebuffer, and shows the change when it is released (goes out of scope).
class ClientDC {
 public:
  explicit ClientDC(WindowHost& host) : host_(host), dc_(host.Surface()) {}
  ~ClientDC() { host_.Present(); }
  ClientDC(const ClientDC&) = delete;
  ClientDC& operator=(const ClientDC&) = delete;
  DeviceContext& operator*() { return dc_; }
  DeviceContext* operator->() { return &dc_; }

 private:
  WindowHost& host_;
  DeviceContext dc_;
};

class TWindow {
 public:
  explicit TWindow(TWindow* parent) : parent_(parent) {}
  virtual ~TWindow() = default;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindow* Parent() const { return parent_; }

  // Set by the constructor before the window is created.
  std::string Caption;
  std::string MenuName;    // menu resource name, looked up without regard to case
  std::string ObjectName;  // for tests and accessibility: "main-window", "screen-frequency"
  WindowKind Kind = WindowKind::Screen;
  std::vector<ButtonSpec> Buttons;  // created in this order

  // Draws the window's content; `dc` is clipped to the update region.
  virtual void Paint(DeviceContext& dc) = 0;
  // A button click, a menu choice or an internal command.
  virtual void Command(int id) = 0;
  // Left mouse button pressed at client coordinates.
  virtual void LButtonDown(int /*x*/, int /*y*/) {}
  // The second press of a double click, after its own LButtonDown.
  virtual void LButtonDoubleClick(int /*x*/, int /*y*/) {}
  // The user closed the window through the window manager.
  virtual void CloseRequested() = 0;
  // A key that no focused button took; true when the window acted on it. Space and
  // Enter arrive here only while no button has the keyboard focus.
  virtual bool KeyDown(Key /*key*/) { return false; }
  // Esc: what the window's own way out does; nothing where it has none.
  virtual void EscapePressed() {}
  // The command of the window's own help item, or 0 when it has none of its own (F1
  // then opens its "Help" menu).
  virtual int HelpCommand() const { return 0; }
  // What the window shows, as plain text for a screen reader; recomputed on each call
  // from the same state the paint reads.
  virtual std::string ScreenText() const { return {}; }
  // The parts a screen reader steps through, in reading order; recomputed on each call
  // from the same state the paint reads. A window keeps their number for its lifetime.
  virtual std::vector<AccessibleItem> AccessibleItems() const { return {}; }

  // Platform services; no-ops while the window is not created.
  void InvalidateRect(const Rect& r) {
    if (host_ != nullptr) host_->InvalidateRect(r);
  }
  void EnableMenuItem(int id, bool enabled) {
    if (host_ != nullptr) host_->EnableMenuItem(id, enabled);
  }
  bool IsMenuItemEnabled(int id) const { return host_ != nullptr && host_->IsMenuItemEnabled(id); }
  WindowHost* Host() const { return host_; }
  void AttachHost(WindowHost* host) { host_ = host; }

 private:
  TWindow* parent_;
  WindowHost* host_ = nullptr;
};
