/*
 * Judges from environment values whether Qt can show windows. HasDisplay accepts a display
 * variable or a listed platform name; WouldUseXServer tells whether the X server matters, and
 * XServerReachable is meant for that case. That probe connects to the server's local socket and
 * answers false only when both forms of the address fail.
 */
#include "platform/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> HeadlessPlatforms = {
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};

bool Set(const char* value) {
  // An empty variable counts as unset.
  return value != nullptr && *value != '\0';
}

// QT_QPA_PLATFORM may be a list of fallbacks ("wayland;xcb"), each with options
// after a colon ("offscreen:fontengine=freetype").
bool NamesHeadlessPlatform(std::string_view list) {
  // For "wayland;offscreen:fontengine=freetype" the entries compared are wayland and then
  // offscreen, which matches.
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

bool WouldUseXServer(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
  if (!Set(display) || Set(waylandDisplay)) return false;
  // The "xcb" prefix also covers "xcb:options" and "xcb;wayland", but "wayland;xcb" gives false.
  return !Set(qpaPlatform) || std::string_view(qpaPlatform).substr(0, 3) == "xcb";
}

// The display must not be null; a true result from WouldUseXServer ensures that.
bool XServerReachable(const char* display) {
  // [host]:number[.screen]
  const std::string_view name(display);
  const std::size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view host = name.substr(0, colon);
  // For ":1.0" the screen is cut off and "1" remains, so the socket path ends in X1.
  std::string_view rest = name.substr(colon + 1);
  rest = rest.substr(0, rest.find('.'));
  if (rest.empty() || rest.size() > 5 ||
      rest.find_first_not_of("0123456789") != std::string_view::npos)
    return true;
  if (!host.empty() && host != "unix") {
    // Remote or TCP displays are left to Qt: a blocking network probe at start-up
    // would cost more than it saves.
    return true;
  }
  const std::string path = "/tmp/.X11-unix/X" + std::string(rest);
  for (bool abstract : {true, false}) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL byte
    // At most five digits get this far, so the path has at most 21 characters and is not cut
    // short.
    std::memcpy(address.sun_path + offset, path.data(),
                std::min(path.size(), sizeof address.sun_path - 1 - offset));
    // The length must be exact, since each byte of an abstract name counts, trailing zeros too.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    if (connected) return true;
  }
  return false;
}
