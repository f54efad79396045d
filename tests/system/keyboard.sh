#!/bin/bash
# The keyboard on the real program under a window manager (openbox, xdotool): Space
# presses the first button at once; the arrows move between the main window's buttons
# by place and never press one; a menu shut by Esc gives the keyboard back to its
# button; Alt+N opens "Number to Test" with "1" chosen in its first submenu, so Down
# and Enter take "2".
#
#   keyboard.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: keyboard.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop xwininfo import compare convert
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
step="start"
fail() {
  echo "FAIL ($step): $*"
  failures=$((failures + 1))
}

start_x
start_openbox
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
"$bin" 2>"$work/stderr" &
program=$!
pids+=($program)
main=$(window_named "$title")
[ -n "$main" ] || { echo "FAIL: no main window within $settle_limit s"; exit 1; }
# Placed and framed by the window manager, which gives it the focus last.
wait_focus "$main" || { echo "FAIL: the main window never got the keyboard"; exit 1; }

# Keys to the window that has the keyboard; the program takes them in turn, so keys
# for one window need no pause between them, only a wait where the keyboard moves to
# another window.
keys() {
  xdotool key --delay 150 "$@"
}
# Presses Space: screen $1 must open; Esc closes it again, and the main window has
# the keyboard back before the next key.
expect_space_opens() {
  keys space
  local screen
  screen=$(window_named "$1")
  if [ -z "$screen" ]; then
    fail "Space did not open \"$1\""
    return
  fi
  wait_focus "$screen" || { fail "\"$1\" never got the keyboard"; return; }
  keys Escape
  window_gone "$1" || fail "Esc did not close \"$1\""
  wait_focus "$main" || fail "the main window did not get the keyboard back from \"$1\""
}

step="Space at the start"
expect_space_opens "Frequency Analyzer"

step="arrows by place"
# Down twice: "Conjunction Analyses"; Right: "Archives and Trend Analyses" beside it.
keys Down Down
expect_space_opens "Conjunction Analyzer"
keys Right
expect_space_opens "Archives - Trend Graph Select Date"
# Up, Up, Left: "Exit Program"'s row, then the button beside it; Down at the bottom row
# stays. None of it presses a button or ends the program.
keys Up Up Up Up Left Left Down Down Down Down Down Down
kill -0 "$program" 2>/dev/null || fail "the arrows ended the program"
[ -n "$(window_named "$title")" ] || fail "the main window went"
expect_space_opens "Frequency Chart - Select Date"

step="a menu shut by Esc"
for letter in h a s; do
  keys "alt+$letter"
  wait_until popup_shown "$program" || fail "Alt+$letter opened no menu"
  keys Escape Escape
  wait_until no_popup_shown "$program" || fail "Esc Esc left a menu of Alt+$letter open"
  expect_space_opens "Frequency Chart - Select Date"
done

step="Alt+N on the regression screen"
keys Up Up Up space
regression=$(window_named "Regression Analyzer")
if [ -z "$regression" ]; then
  fail "no regression screen"
else
  wait_focus "$regression" || fail "the regression screen never got the keyboard"
  keys alt+n
  # "Number to Test" and its first submenu, which Qt opens a moment after its menu.
  wait_until popup_shown "$program" 2 || fail "Alt+N did not open \"Number to Test\" and its submenu"
  keys Down Return
  "$dir/pentivo-render" regression --number 2 --out "$work/want.png"
  convert "$work/want.png" -crop 640x300+0+0 +repage "$work/want.crop.png"
  height=$(xwininfo -id "$regression" | awk '/Height:/ {print $2}')
  # The screen repaints once the menu has closed.
  wait_picture "$regression" 640x300+0+$((height - 440)) "$work/want.crop.png" ||
    fail "after Alt+N, Down, Enter the screen is not the one of number 2 ($differing pixels differ)"
  keys Escape
fi

kill -0 "$program" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
