#pragma once

#include <QString>
#include <functional>
#include <string>

#include "base/result.h"
#include "platform/raster/framebuffer.h"

class QPrinter;
class QWidget;
class QtWindowHost;

// The right-click menu of every window's client area: "Save Picture..." (Ctrl+S),
// "Copy Picture" (Ctrl+C) and "Print..." (Ctrl+P), each of the window's whole
// picture, painted as the renderer paints it. The keys work on the window whether or
// not the menu is open. The menu is the platform's, beside the window's own menus,
// which stay as they are.

namespace PictureCmd {
// Ids of the picture menu's items (2200..2249); they name the actions ("picture-2201")
// and never reach a window's command table.
constexpr int SavePicture = 2201;
constexpr int CopyPicture = 2202;
constexpr int Print = 2203;
}  // namespace PictureCmd

// Whether the picture may be written to `path`: a failure says why not (it is one of
// the user's draws' own files). The program sets it, tests may leave it empty.
using OutputCheck = std::function<Status(const std::string& path)>;

// Adds the actions to the host's frame and its client area's context menu. `check`
// must outlive the host.
void AddPictureActions(QtWindowHost& host, const OutputCheck& check);

// Prints `picture` on one page of `printer`: a header line with `caption` on the left
// and `date` on the right, the picture below it blown up by the largest whole factor
// that fits, centred. False when the printer cannot be painted on.
bool PrintPicture(QPrinter& printer, const Framebuffer& picture, const QString& caption,
                  const QString& date);

// The file name "Save Picture..." offers for a window named `objectName`:
// "screen-frequency" gives "frequency.png", "main-window" "main.png".
QString PictureFileName(const QString& objectName);
