#!/bin/bash
# A click on a day of the calendar, on the real program at scale 1 and 2: the day of a
# draw chooses it and the screen then shows exactly what the renderer draws for that
# draw; a day beyond the last draw and a day without a draw change nothing.
#
#   calendar_click.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: calendar_click.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
render="$dir/pentivo-render"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool xwininfo import compare convert
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }
start_x 2048x1536x24

failures=0
fail() {
  echo "FAIL ($name): $*"
  failures=$((failures + 1))
}

# The delivered history ends with draw 819, Friday May 2, 1997. May 1997 begins on a
# Thursday: May 1 (draw 818) is row 1, column 5 of the grid, May 3 (no draw) column 7,
# May 5 (draw 820, not yet drawn) row 2, column 2. The middle of the cell in row r,
# column c lies at 40 c, 36 r + 68 on the client area.
cell() { echo $((40 * $2)) $((36 * $1 + 68)); }

# The calendar and panel as shown (above the buttons, which the renderer leaves out)
# against the renderer's picture of the same draw, blown up k times.
expect_draw() {
  local draw=$1 what=$2
  "$render" chart-date --draw "$draw" --out "$work/want.png" 2>>"$work/render.err"
  convert "$work/want.png" -crop 640x305+0+0 +repage -scale $((100 * k))% "$work/want.$k.png"
  # The repaint may take many seconds on a busy machine.
  wait_picture "$screen" $((640 * k))x$((305 * k))+0+$((menu * k)) "$work/want.$k.png" ||
    fail "$what: $differing device pixels differ from draw $draw"
}

click_cell() {
  # shellcheck disable=SC2046
  set -- $(cell "$1" "$2")
  xdotool mousemove --window "$screen" $(($1 * k)) $(((menu + $2) * k)) click 1
  # A click that must change nothing gives nothing to wait for: the pause gives a
  # wrong change the time to show. (It can only let a fault pass on a very slow
  # machine, never fail a sound program; the clicks that change the draw are waited
  # for in expect_draw.)
  sleep 0.5
}

for k in 1 2; do
  name="scale $k"
  export XDG_RUNTIME_DIR="$work/run.$k" XDG_DATA_HOME="$work/data.$k"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
  QT_SCALE_FACTOR=$k "$bin" 2>"$work/stderr.$k" &
  program=$!
  pids+=($program)
  main=$(window_named "$title")
  [ -n "$main" ] || { fail "no main window"; continue; }
  menu=$(($(xwininfo -id "$main" | awk '/Height:/ {print $2}') / k - 440))
  # "Frequency Chart": 229 x 35 at 90, 400.
  xdotool mousemove --window "$main" $((205 * k)) $(((menu + 417) * k)) click 1
  screen=$(window_named "Frequency Chart - Select Date")
  [ -n "$screen" ] || { fail "no date screen"; continue; }
  expect_draw 819 "at the start"
  click_cell 1 5
  expect_draw 818 "after a click on May 1"
  click_cell 2 2
  expect_draw 818 "after a click on May 5, beyond the last draw"
  click_cell 1 7
  expect_draw 818 "after a click on May 3, which has no draw"
  click_cell 1 6
  expect_draw 819 "after a click on May 2"
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  [ -s "$work/stderr.$k" ] && fail "stderr: $(cat "$work/stderr.$k")"
done
[ -s "$work/render.err" ] && { name=render; fail "$(cat "$work/render.err")"; }

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
