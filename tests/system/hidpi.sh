#!/bin/bash
# The program on a private X server at scale factors given every way a user can give
# them: each is rounded to a whole factor k, the window is 640 k wide, every logical
# pixel of our own drawing is k by k device pixels of one colour, and a click at the
# scaled place of "Exit Program" still ends the program with 0.
#
#   hidpi.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: hidpi.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool xwininfo import compare convert
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }
start_x 2048x1536x24

failures=0
run_case() {
  local name=$1 k=$2
  shift 2
  export XDG_RUNTIME_DIR="$work/run.$name" XDG_DATA_HOME="$work/data.$name"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
  env "$@" "$bin" 2>"$work/stderr.$name" &
  local program=$!
  pids+=($program)
  local wid
  wid=$(window_named "$title")
  if [ -z "$wid" ]; then
    echo "FAIL ($name): no main window"
    failures=$((failures + 1))
    return
  fi
  local width height
  width=$(xwininfo -id "$wid" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$wid" | awk '/Height:/ {print $2}')
  local before=$failures
  [ "$width" -eq $((640 * k)) ] || { echo "FAIL ($name): width $width, not $((640 * k))"; failures=$((failures + 1)); }
  [ $((height % k)) -eq 0 ] || { echo "FAIL ($name): height $height is not a multiple of $k"; failures=$((failures + 1)); }
  local menu=$((height / k - 440))

  # The title picture, once painted: the renderer's, blown up k times.
  "$dir/pentivo-render" main --out "$work/main.png"
  convert "$work/main.png" -crop 200x120+200+50 +repage -scale $((100 * k))% "$work/title.$k.png"
  if ! wait_picture "$wid" $((200 * k))x$((120 * k))+$((200 * k))+$(((menu + 50) * k)) "$work/title.$k.png"; then
    echo "FAIL ($name): the title picture is not the renderer's blown up $k times ($differing device pixels differ)"
    failures=$((failures + 1))
  fi
  # Our own pixels: shrunk by k taking one pixel of each block and blown up again, it
  # must come back unchanged.
  cp "$work/shot.png" "$work/window.$name.png"
  convert "$work/window.$name.png" -crop $((200 * k))x$((120 * k))+$((200 * k))+$(((menu + 50) * k)) +repage "$work/part.$name.png"
  convert "$work/part.$name.png" -sample 200x120! -sample $((200 * k))x$((120 * k))! "$work/blocks.$name.png"
  local differing
  differing=$(compare -metric AE "$work/part.$name.png" "$work/blocks.$name.png" null: 2>&1)
  [ "$differing" = "0" ] || { echo "FAIL ($name): $differing device pixels are not whole $k x $k blocks"; failures=$((failures + 1)); }

  xdotool mousemove --window "$wid" $(((259 + 60) * k)) $(((menu + 260 + 35) * k)) click 1
  if ! ended_with_zero "$program" "$settle_limit"; then
    echo "FAIL ($name): \"Exit Program\" clicked at scale $k: $ending"
    failures=$((failures + 1))
  fi
  [ -s "$work/stderr.$name" ] && { echo "FAIL ($name): stderr: $(cat "$work/stderr.$name")"; failures=$((failures + 1)); }
  [ "$failures" -eq "$before" ] && echo "ok ($name): ${width} x ${height}, whole $k x $k pixels"
}

run_case plain 1
run_case scale-1.5 2 QT_SCALE_FACTOR=1.5
run_case scale-1.4 1 QT_SCALE_FACTOR=1.4
run_case scale-2 2 QT_SCALE_FACTOR=2
run_case screen-2.4 2 QT_SCREEN_SCALE_FACTORS=2.4
run_case both-1.5 2 QT_SCALE_FACTOR=1.5 QT_SCREEN_SCALE_FACTORS=1.5
run_case scale-3 3 QT_SCALE_FACTOR=2.6
# The screen's own DPI (Xft.dpi, 144 = 1.5 x 96), which Qt rounds by our policy.
if command -v xrdb >/dev/null; then
  echo "Xft.dpi: 144" | xrdb -nocpp -merge
  run_case dpi-144 2
  echo "Xft.dpi: 120" | xrdb -nocpp -merge
  run_case dpi-120 1
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
