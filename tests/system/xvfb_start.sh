#!/bin/bash
# Starts the real program on a private X server, once without a window manager and
# once under openbox: its main window appears, it writes nothing on stderr, a second
# start ends at once with 0, and a click on "Exit Program" ends the first with 0.
# Also: with no display at all it says so in one line on stderr and fails.
#
#   xvfb_start.sh DIR_OF_PENTIVO
set -u

bin="${1:?usage: xvfb_start.sh DIR_OF_PENTIVO}/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"
client_height=440
exit_program_x=$((259 + 120 / 2))  # the centre of "Exit Program" in client pixels
exit_program_y=$((260 + 70 / 2))

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
fail() {
  echo "FAIL ($case_name): $*"
  failures=$((failures + 1))
}

run_case() {
  case_name=$1
  local wm=$2
  start_x
  wm_pid=""
  [ "$wm" = openbox ] && start_openbox

  # A fresh runtime and data directory: no other copy's lock, no user's draws.
  export XDG_RUNTIME_DIR="$work/run.$case_name" XDG_DATA_HOME="$work/data.$case_name"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"

  "$bin" 2>"$work/stderr.first.$case_name" &
  local first=$!
  pids+=($first)
  local wid
  wid=$(window_named "$title")
  if [ -z "$wid" ]; then
    fail "no window titled \"$title\" within $settle_limit s"
    return
  fi

  # The running copy listens for a second start before it shows its window.
  local second_start=$SECONDS
  timeout 10 "$bin" 2>"$work/stderr.second.$case_name"
  local second=$?
  [ "$second" -eq 0 ] || fail "a second start ended with $second (124: it did not end)"
  [ $((SECONDS - second_start)) -le 3 ] || fail "a second start took $((SECONDS - second_start)) s"
  [ -s "$work/stderr.second.$case_name" ] && fail "a second start wrote on stderr: $(cat "$work/stderr.second.$case_name")"
  local windows
  windows=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | wc -l)
  [ "$windows" -eq 1 ] || fail "$windows main windows are shown after a second start"

  # The client area is the bottom 440 pixels of the window, below its menu bar. The
  # pointer moves relative to the window itself: root positions that xdotool reports
  # for a window framed by a window manager can be off by the frame.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove --window "$wid" "$exit_program_x" $((HEIGHT - client_height + exit_program_y)) click 1
  ended_with_zero "$first" "$settle_limit" || fail "after \"Exit Program\" $ending"

  [ -s "$work/stderr.first.$case_name" ] && fail "a normal start wrote on stderr: $(cat "$work/stderr.first.$case_name")"

  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  unset DISPLAY
  [ "$failures" -eq 0 ] && echo "ok ($case_name)"
}

run_case no-window-manager none
run_case openbox openbox

case_name=no-display
before=$failures
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/run.none" \
  timeout 10 "$bin" 2>"$work/stderr.none"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display it ended with $status"
lines=$(wc -l <"$work/stderr.none")
[ "$lines" -eq 1 ] || fail "without a display it wrote $lines lines on stderr: $(cat "$work/stderr.none")"
[ "$failures" -eq "$before" ] && echo "ok ($case_name): $(cat "$work/stderr.none")"

# A DISPLAY naming a server that is not there: one line too, not Qt's abort trace.
case_name=gone-display
before=$failures
gone=$(for n in $(seq 900 999); do [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; break; }; done)
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$gone" XDG_RUNTIME_DIR="$work/run.none" \
  timeout 10 "$bin" 2>"$work/stderr.gone"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "with an unreachable display it ended with $status"
lines=$(wc -l <"$work/stderr.gone")
[ "$lines" -eq 1 ] || fail "with an unreachable display it wrote $lines lines on stderr: $(cat "$work/stderr.gone")"
[ "$failures" -eq "$before" ] && echo "ok ($case_name): $(cat "$work/stderr.gone")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
