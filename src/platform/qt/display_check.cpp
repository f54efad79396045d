#include "platform/qt/display_check.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> HeadlessPlatforms = {
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};

bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

// QT_QPA_PLATFORM may be a list of fallbacks ("wayland;xcb"), each with options
// after a colon ("offscreen:fontengine=freetype").
bool NamesHeadlessPlatform(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    std::string_view entry = list.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    for (std::string_view headless : HeadlessPlatforms)
      if (entry == headless) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
  if (Set(display) || Set(waylandDisplay)) return true;
  return Set(qpaPlatform) && NamesHeadlessPlatform(qpaPlatform);
}

bool HasDisplay() {
  return HasDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                    std::getenv("QT_QPA_PLATFORM"));
}
