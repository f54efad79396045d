#!/bin/bash
# The real program in a Wayland-only session: a headless weston compositor, no X
# server named. It must come up on the wayland plugin and stay up, answer a second
# start by handing over to the running copy (the second ends with 0), and end with 0
# and nothing on stderr when the session ends it with SIGTERM.
#
#   wayland_session.sh DIR_OF_PENTIVO
set -u
bin="${1:?usage: wayland_session.sh DIR_OF_PENTIVO}/pentivo"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup installs it)"; exit 0; }
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }
. "$(dirname "$0")/support/processes.sh"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_SOCKET

weston --backend=headless-backend.so --socket=wayland-pentivo --width=1024 --height=768 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-pentivo" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-pentivo" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
export WAYLAND_DISPLAY=wayland-pentivo

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$bin" 2>"$work/stderr" &
program=$!
pids+=($program)
# Up when the wayland plugin is loaded and the program is still there a moment later.
wayland_loaded() {
  [ -e "/proc/$program" ] || return 2
  grep -q "libqwayland" "/proc/$program/maps" 2>/dev/null
}
wait_until wayland_loaded
# Nothing to wait for: the program must not end; a second lets an early end show.
sleep 1
if ! kill -0 "$program" 2>/dev/null; then
  wait "$program"
  fail "the program ended with $? at start-up: $(cat "$work/stderr")"
else
  grep -q "libqwayland" "/proc/$program/maps" || fail "the wayland plugin is not loaded"
  grep -q "libqxcb" "/proc/$program/maps" && fail "the X11 plugin is loaded without an X server"

  timeout 20 "$bin" 2>"$work/second.stderr"
  second=$?
  [ "$second" -eq 0 ] || fail "a second start ended with $second: $(cat "$work/second.stderr")"
  kill -0 "$program" 2>/dev/null || fail "a second start ended the first"

  kill -TERM "$program"
  ended_with_zero "$program" "$settle_limit" || fail "after SIGTERM $ending"
fi
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
[ -e "$XDG_DATA_HOME/QX/draws.sqlite-wal" ] && fail "a side file of the store was left behind"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "ok: up on the wayland plugin, a second start handed over with 0, SIGTERM ended it with 0"
