#pragma once

#include <QWidget>

#include "platform/raster/framebuffer.h"
#include "platform/window/dialog_resource.h"

// The controls of a resource dialog other than its button. Each shows pixels of our
// own, so a dialog text looks as it does everywhere else in the program.

// A static text, wrapped and painted once in our font; its text is its accessible
// name, so a screen reader reads the dialog.
class DialogText : public QWidget {
 public:
  DialogText(QWidget* parent, const DialogControl& control);
  const Framebuffer& Pixels() const { return pixels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Framebuffer pixels_;
};

// An icon resource shown at its own size.
class DialogIcon : public QWidget {
 public:
  DialogIcon(QWidget* parent, const DialogControl& control);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Framebuffer* picture_;
};

// A one-pixel black frame; it lets clicks through to what it surrounds.
class DialogBlackFrame : public QWidget {
 public:
  DialogBlackFrame(QWidget* parent, const DialogControl& control);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
