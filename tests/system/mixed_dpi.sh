#!/bin/bash
# Two monitors of different scale (Xvfb with two RandR monitors, openbox,
# QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2"): moved to the 2x monitor the main window
# becomes 1280 x 918 and shows every logical pixel as 2 x 2 device pixels with all its
# buttons; a screen opened there covers it exactly; moved back, the screen takes 1x
# again and the main window follows it and looks exactly as it did at the start. A
# factor at which the window would not fit its screen (QT_SCALE_FACTOR=3 on 1280 x 1024)
# goes down until it fits.
#
#   mixed_dpi.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: mixed_dpi.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop xrandr xwininfo import compare convert
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
step="start"
fail() {
  echo "FAIL ($step): $*"
  failures=$((failures + 1))
}

# Size and place of a window's client area: "WIDTH HEIGHT X Y".
geometry() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} /Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} END {print w, h, x, y}'
}
# Waits up to 5 s for window $1 to be $2 device pixels wide.
wait_width() {
  for _ in $(seq 50); do
    [ "$(geometry "$1" | cut -d' ' -f1)" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

start_x 2560x1024x24
# The server's one output becomes the left monitor; the right one has none.
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null 2>&1
xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none >/dev/null 2>&1
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || { echo "FAIL: no two monitors"; exit 1; }
start_openbox

export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2" "$bin" 2>"$work/stderr" &
program=$!
pids+=($program)
main=$(window_named "$title")
[ -n "$main" ] || { echo "FAIL: no main window within 15 s"; exit 1; }
sleep 1
read -r width height _ _ <<<"$(geometry "$main")"
[ "$width" = 640 ] || fail "the main window starts $width wide"
import -window "$main" "$work/start.png"

step="main window moved to the 2x monitor"
xdotool windowmove "$main" 1400 50
wait_width "$main" 1280 || fail "the main window is $(geometry "$main" | cut -d' ' -f1-2), not 1280 x 918"
sleep 1
read -r width height mx my <<<"$(geometry "$main")"
[ "$height" = 918 ] || fail "the main window is $height high, not 918"
# On the right monitor, beyond its edge by no more than the frame's border.
[ "$mx" -ge 1280 ] && [ $((mx + width)) -le $((2560 + 4)) ] ||
  fail "the main window is not kept on the right monitor ($mx + $width)"
import -window "$main" "$work/right.png"
menu=$((height / 2 - 440))
# The title picture in whole 2 x 2 blocks.
convert "$work/right.png" -crop 400x240+400+$(((menu + 50) * 2)) +repage "$work/part.png"
convert "$work/part.png" -sample 200x120! -sample 400x240! "$work/blocks.png"
differing=$(compare -metric AE "$work/part.png" "$work/blocks.png" null: 2>&1)
[ "$differing" = "0" ] || fail "$differing device pixels of the title picture are not whole 2 x 2 blocks"
# And as the renderer draws it, blown up.
"$dir/pentivo-render" main --out "$work/main.png"
convert "$work/main.png" -crop 640x250+0+0 +repage -scale 200% "$work/want.png"
convert "$work/right.png" -crop 1280x500+0+$((menu * 2)) +repage "$work/got.png"
differing=$(compare -metric AE "$work/got.png" "$work/want.png" null: 2>&1)
[ "$differing" = "0" ] || fail "$differing device pixels differ from the renderer's picture at 2x"

step="a screen opened on the 2x monitor"
# "Random Generator" (229 x 35 at 319, 400), the last row of buttons.
xdotool mousemove --window "$main" $(((319 + 115) * 2)) $(((menu + 417) * 2)) click 1
screen=$(window_named "Random Numbers Generator")
if [ -z "$screen" ]; then
  fail "\"Random Generator\" did not open its screen"
else
  sleep 1
  read -r sw sh sx sy <<<"$(geometry "$screen")"
  [ "$sw x $sh" = "1280 x 918" ] || fail "the screen is $sw x $sh"
  [ "$sx,$sy" = "$mx,$my" ] || fail "the screen is at $sx,$sy, the main window at $mx,$my"

  step="the screen moved back to the 1x monitor"
  xdotool windowmove "$screen" 100 100
  wait_width "$screen" 640 || fail "the screen is $(geometry "$screen" | cut -d' ' -f1-2) on the 1x monitor"
  wait_width "$main" 640 || fail "the main window did not follow: $(geometry "$main")"
  sleep 1
  read -r sw sh sx sy <<<"$(geometry "$screen")"
  read -r width height mx my <<<"$(geometry "$main")"
  [ "$sx,$sy" = "$mx,$my" ] || fail "the main window is at $mx,$my, not under the screen at $sx,$sy"
  xdotool key Escape 2>/dev/null
  sleep 1
  import -window "$main" "$work/back.png"
  differing=$(compare -metric AE "$work/back.png" "$work/start.png" null: 2>&1)
  [ "$differing" = "0" ] || {
    fail "$differing pixels of the main window differ from how it started"
    cp "$work/back.png" /tmp/mixed_dpi.back.png 2>/dev/null
  }
fi
kill -0 "$program" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null

step="factor 3 on a 1280 x 1024 screen"
kill "$wm_pid" "$xvfb_pid" 2>/dev/null
wait "$wm_pid" "$xvfb_pid" 2>/dev/null
start_x 1280x1024x24
export XDG_RUNTIME_DIR="$work/run.3" XDG_DATA_HOME="$work/data.3"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
QT_SCALE_FACTOR=3 "$bin" 2>"$work/stderr.3" &
program=$!
pids+=($program)
main=$(window_named "$title")
if [ -z "$main" ]; then
  fail "no main window"
else
  sleep 1
  read -r width height _ _ <<<"$(geometry "$main")"
  [ "$width x $height" = "1280 x 918" ] || fail "the main window is $width x $height, not factor 2's 1280 x 918"
fi
[ -s "$work/stderr.3" ] && fail "stderr: $(cat "$work/stderr.3")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
