#pragma once

#include <QWidget>

class QtWindowHost;
class TWindow;
class WindowFamily;

// The widgets of one program window. Both hold plain pointers to the window they
// show; QtWindowHost clears them (Detach) before the widgets are deleted later, so
// an event that still arrives in between reaches nothing.

// The top-level window: the window manager's close (its button, Alt+F4) becomes the
// window's own way out, which closes it through the shell, never behind its back.
class WindowFrame : public QWidget {
 public:
  // Shows no window until one is attached.
  WindowFrame(QWidget* parent, Qt::WindowFlags flags);
  void Attach(TWindow& window) { window_ = &window; }
  void Detach() {
    window_ = nullptr;
    family_ = nullptr;
  }
  TWindow* Window() const { return window_; }
  // Makes the native window now, without marking the frame native (see
  // QtWindowSystem::MakeNative).
  void MakeNative() { create(); }
  // Minimizing, restoring and activating this frame reach the whole family.
  void JoinFamily(WindowFamily* family) { family_ = family; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TWindow* window_ = nullptr;
  WindowFamily* family_ = nullptr;
};

// The 640 x 440 client area: shows the host's framebuffer, runs the window's paint
// over what was invalidated, and passes left clicks on as client coordinates.
class ClientView : public QWidget {
 public:
  ClientView(QWidget* parent, QtWindowHost& host, TWindow& window);
  void Detach();
  TWindow* Window() const { return window_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QtWindowHost* host_;
  TWindow* window_;
};
