#include "platform/qt/frame_spares.h"

#include <QWidget>
#include <algorithm>

namespace {

Qt::WindowFlags FlagsOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Main:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case WindowKind::Screen:
      // Only a dialog-type window carries the transient hint that keeps it above its
      // opener when the user clicks the window beneath.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  return Qt::Window;
}

}  // namespace

WindowPictures NewWindowPictures() {
  return WindowPictures{Framebuffer(ClientWidth, ClientHeight, WindowBackground),
                        PresentedImage(ClientWidth, ClientHeight)};
}

WindowShell NewWindowShell(QWidget* parentFrame, WindowKind kind,
                           std::optional<WindowPictures> pictures) {
  if (!pictures) pictures = NewWindowPictures();
  return WindowShell{new WindowFrame(parentFrame, FlagsOf(kind)), std::move(pictures->Surface),
                     std::move(pictures->Presented)};
}

std::optional<WindowShell> FrameSpares::Take(QWidget* parentFrame) {
  std::erase_if(spares_, [](const WindowShell& s) { return s.Frame.isNull(); });
  if (parentFrame == nullptr) return std::nullopt;
  const auto it = std::find_if(spares_.begin(), spares_.end(), [parentFrame](const WindowShell& s) {
    return s.Frame->parentWidget() == parentFrame;
  });
  if (it == spares_.end()) return std::nullopt;
  // On another monitor than its opener now, or still holding the last screen's
  // widgets (they go when the event loop next runs): a new frame serves better.
  if (it->Frame->screen() != parentFrame->screen() ||
      !it->Frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
    return std::nullopt;
  WindowShell shell = std::move(*it);
  spares_.erase(it);
  return shell;
}

void FrameSpares::Keep(WindowShell shell) {
  if (shell.Frame.isNull()) return;
  std::erase_if(spares_, [](const WindowShell& s) { return s.Frame.isNull(); });
  QWidget* parent = shell.Frame->parentWidget();
  const bool kept = parent != nullptr &&
                    std::any_of(spares_.begin(), spares_.end(), [parent](const WindowShell& s) {
                      return s.Frame->parentWidget() == parent;
                    });
  if (parent == nullptr || kept) {
    shell.Frame->deleteLater();
    return;
  }
  spares_.push_back(std::move(shell));
}
