#!/bin/bash
# Starts the real program where its windows cannot be shown, as in a Wayland session
# whose compositor is gone: it never aborts, it says in one line what is wrong, and it
# ends with 1.
#
#   wayland_start.sh DIR_OF_PENTIVO
set -u
bin="${1:?usage: wayland_start.sh DIR_OF_PENTIVO}/pentivo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" && chmod 700 "$work/run"
failures=0

# name, words the line must hold, environment...: one line on stderr, exit 1.
# MAX_LINES=n allows a few more, for a case where Qt itself speaks.
expect_one_line() {
  local name=$1 words=$2 max_lines=${MAX_LINES:-1}
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET \
    XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" "$@" \
    timeout 20 "$bin" >"$work/out" 2>"$work/err"
  local status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($name): ended with $status, not 1 (134: an abort, 124: it did not end)"
    failures=$((failures + 1))
  elif [ "$lines" -lt 1 ] || [ "$lines" -gt "$max_lines" ]; then
    echo "FAIL ($name): $lines lines on stderr: $(cat "$work/err")"
    failures=$((failures + 1))
  elif ! grep -q -- "$words" "$work/err"; then
    echo "FAIL ($name): \"$(cat "$work/err")\" does not say \"$words\""
    failures=$((failures + 1))
  else
    echo "ok ($name): $(cat "$work/err")"
  fi
}

expect_one_line "no compositor on WAYLAND_DISPLAY" "compositor" WAYLAND_DISPLAY=wayland-pentivo-none
expect_one_line "WAYLAND_DISPLAY a path to nothing" "compositor" WAYLAND_DISPLAY="$work/run/nothing"
# A socket file nobody listens on, as a crashed compositor leaves behind.
python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])" \
  "$work/run/wayland-stale" 2>/dev/null &&
  expect_one_line "a stale compositor socket" "compositor" WAYLAND_DISPLAY=wayland-stale
# Something that accepts the connection but speaks no Wayland: the program went to
# the wayland plugin, which gives up in a line of its own (two when it first made a
# stand-in screen, depending on when the silence is noticed).
if command -v python3 >/dev/null; then
  python3 -c "
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(5)
s.settimeout(0.5)
end = time.time() + 20
while time.time() < end:
    try:
        c, _ = s.accept()
        time.sleep(0.3)
        c.close()
    except OSError:
        pass
" "$work/run/wayland-mute" 2>/dev/null &
  mute=$!
  # Up to 30 s for the socket on a busy machine.
  for _ in $(seq 300); do
    [ -S "$work/run/wayland-mute" ] && break
    sleep 0.1
  done
  [ -S "$work/run/wayland-mute" ] || { echo "FAIL: the mute socket was not made"; failures=$((failures + 1)); }
  MAX_LINES=2 expect_one_line "a socket that speaks no Wayland" "Wayland" WAYLAND_DISPLAY=wayland-mute
  kill "$mute" 2>/dev/null
  wait "$mute" 2>/dev/null
fi
expect_one_line "the wayland platform asked for, no compositor" "compositor" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-pentivo-none
# A platform that Qt cannot load at all: its abort becomes the one line too.
gone=$(for n in $(seq 900 999); do [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; break; }; done)
expect_one_line "a platform plugin that does not exist" "install" \
  QT_QPA_PLATFORM=pentivo-no-such-platform DISPLAY="$gone"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
