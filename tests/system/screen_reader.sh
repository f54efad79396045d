#!/bin/bash
# The program as a screen reader meets it, over AT-SPI in a private D-Bus session on a
# private X server: its name, the chosen date and the tested number as focusable items
# whose every step is announced, the entry grid as 35 toggle buttons and five slots
# read as numbers or "empty" (support/screen_reader.py).
#
#   screen_reader.sh DIR_OF_PENTIVO
set -u

bin="${1:?usage: screen_reader.sh DIR_OF_PENTIVO}/pentivo"
. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is missing (scripts/setup installs it)"; exit 1; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "FAIL: gir1.2-atspi-2.0 or python3-gi is missing (scripts/setup installs them)"; exit 1; }
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

start_x
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
timeout 120 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/support/screen_reader.py" "$bin" 2>"$work/dbus.log"
status=$?
[ $status -eq 124 ] && echo "FAIL: the screen reader's walk took over 120 s"
exit $status
