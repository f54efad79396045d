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

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (apt-get install xvfb)"
  exit 0
fi
for tool in xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (apt-get install $tool)"; exit 1; }
done
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
  echo "FAIL ($case_name): $*"
  failures=$((failures + 1))
}

# Waits up to $2 seconds for process $1 to end; sets `status` to its exit code, or
# to 124 (killed) when it did not end in time.
wait_for_exit() {
  local pid=$1 limit=$2 tenths=0
  while kill -0 "$pid" 2>/dev/null && [ $tenths -lt $((limit * 10)) ]; do
    sleep 0.1
    tenths=$((tenths + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=124
  else
    wait "$pid"
    status=$?
  fi
}

# Starts a private X server on a free display and sets DISPLAY.
start_x() {
  local fdfile="$work/displayfd.$1"
  : >"$fdfile"
  # -displayfd: the server picks a free display and writes its number once it is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >"$work/xvfb.$1.log" 2>&1 &
  pids+=($!)
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.$1.log"; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$fdfile")"
}

run_case() {
  case_name=$1
  local wm=$2
  start_x "$case_name"
  local wm_pid=""
  if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    pids+=($wm_pid)
    # openbox is ready once it owns the screen's window-manager selection.
    for _ in $(seq 50); do
      xdotool search --classname openbox >/dev/null 2>&1 && break
      [ -e /proc/$wm_pid ] || break
      sleep 0.1
    done
    sleep 0.5
  fi

  # A fresh runtime and data directory: no other copy's lock, no user's draws.
  export XDG_RUNTIME_DIR="$work/run.$case_name" XDG_DATA_HOME="$work/data.$case_name"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"

  "$bin" 2>"$work/stderr.first.$case_name" &
  local first=$!
  pids+=($first)
  local wid
  wid=$(timeout 15 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  if [ -z "$wid" ]; then
    fail "no window titled \"$title\" within 15 s"
    return
  fi
  sleep 0.5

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
  wait_for_exit "$first" 10
  [ "$status" -eq 0 ] || fail "\"Exit Program\" ended the program with $status (124: it did not end)"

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
