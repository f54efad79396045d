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
size_is() {
  [ "$(geometry "$1" | cut -d' ' -f1-2)" = "$2 $3" ]
}
# Window $1 stands where window $2 does.
placed_as() {
  [ "$(geometry "$1" | cut -d' ' -f3-4)" = "$(geometry "$2" | cut -d' ' -f3-4)" ]
}
# Window $1 is on the right monitor, beyond its edge by no more than the frame's border.
on_the_right() {
  local w h x y
  read -r w h x y <<<"$(geometry "$1")"
  [ "$x" -ge 1280 ] && [ $((x + w)) -le $((2560 + 4)) ]
}
width_is() {
  [ "$(geometry "$1" | cut -d' ' -f1)" = "$2" ]
}
# Waits for window $1 to be $2 device pixels wide.
wait_width() {
  wait_until width_is "$1" "$2"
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
[ -n "$main" ] || { echo "FAIL: no main window within $settle_limit s"; exit 1; }
# Placed and framed by the window manager, which gives it the focus last.
wait_focus "$main" || fail "the main window never got the keyboard"
read -r width height _ _ <<<"$(geometry "$main")"
[ "$width" = 640 ] || fail "the main window starts $width wide"
# The picture to come back to, once the window shows what the renderer draws.
"$dir/pentivo-render" main --out "$work/main.png"
# (Only the part above the buttons: the program shows which one has the keyboard.)
convert "$work/main.png" -crop 640x250+0+0 +repage "$work/want1.png"
wait_picture "$main" 640x250+0+$((height - 440)) "$work/want1.png" ||
  fail "the main window does not show the renderer's picture at the start ($differing pixels differ)"
cp "$work/shot.png" "$work/start.png"

step="main window moved to the 2x monitor"
xdotool windowmove "$main" 1400 50
wait_until size_is "$main" 1280 918 || fail "the main window is $(geometry "$main" | cut -d' ' -f1-2), not 1280 x 918"
wait_until on_the_right "$main" || fail "the main window is not kept on the right monitor ($(geometry "$main"))"
read -r width height mx my <<<"$(geometry "$main")"
menu=$((height / 2 - 440))
# As the renderer draws it, blown up, once repainted at 2x.
convert "$work/main.png" -crop 640x250+0+0 +repage -scale 200% "$work/want.png"
wait_picture "$main" 1280x500+0+$((menu * 2)) "$work/want.png" ||
  fail "$differing device pixels differ from the renderer's picture at 2x"
cp "$work/shot.png" "$work/right.png"
# The title picture in whole 2 x 2 blocks.
convert "$work/right.png" -crop 400x240+400+$(((menu + 50) * 2)) +repage "$work/part.png"
convert "$work/part.png" -sample 200x120! -sample 400x240! "$work/blocks.png"
differing=$(compare -metric AE "$work/part.png" "$work/blocks.png" null: 2>&1)
[ "$differing" = "0" ] || fail "$differing device pixels of the title picture are not whole 2 x 2 blocks"

step="a screen opened on the 2x monitor"
# "Random Generator" (229 x 35 at 319, 400), the last row of buttons.
xdotool mousemove --window "$main" $(((319 + 115) * 2)) $(((menu + 417) * 2)) click 1
screen=$(window_named "Random Numbers Generator")
if [ -z "$screen" ]; then
  fail "\"Random Generator\" did not open its screen"
else
  wait_until size_is "$screen" 1280 918 || fail "the screen is $(geometry "$screen" | cut -d' ' -f1-2)"
  wait_until placed_as "$screen" "$main" || fail "the screen is at $(geometry "$screen"), the main window at $(geometry "$main")"

  step="the screen moved back to the 1x monitor"
  xdotool windowmove "$screen" 100 100
  wait_width "$screen" 640 || fail "the screen is $(geometry "$screen" | cut -d' ' -f1-2) on the 1x monitor"
  wait_width "$main" 640 || fail "the main window did not follow: $(geometry "$main")"
  # (Shown anew there, the main window may first be placed by the window manager as
  # any window it maps; the program puts it back under the screen.)
  wait_until placed_as "$main" "$screen" || fail "the main window is at $(geometry "$main"), not under the screen at $(geometry "$screen")"
  # Esc to the screen, which must have the keyboard for it.
  wait_focus "$screen" || fail "the screen does not have the keyboard"
  xdotool key Escape 2>/dev/null
  window_gone "Random Numbers Generator" || fail "Esc did not close the screen"
  read -r width height _ _ <<<"$(geometry "$main")"
  wait_picture "$main" "${width}x${height}+0+0" "$work/start.png" ||
    fail "$differing pixels of the main window differ from how it started"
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
  wait_until size_is "$main" 1280 918 ||
    fail "the main window is $(geometry "$main" | cut -d' ' -f1-2), not factor 2's 1280 x 918"
fi
[ -s "$work/stderr.3" ] && fail "stderr: $(cat "$work/stderr.3")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
