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
need_tools xdotool openbox xprop import compare convert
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
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
[ -n "$main" ] || { echo "FAIL: no main window within 15 s"; exit 1; }
sleep 1

# The window now on top of the program, by its title; empty when none shows.
window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
keys() {
  xdotool key --delay 150 "$@"
  sleep 0.5
}
# Presses Space: screen $1 must open; Esc closes it again.
expect_space_opens() {
  keys space
  local screen
  screen=$(window_named "$1")
  if [ -z "$screen" ]; then
    fail "Space did not open \"$1\""
    return
  fi
  keys Escape
  # Gone before the next key.
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && break
    sleep 0.1
  done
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
  keys "alt+$letter" Escape Escape
  expect_space_opens "Frequency Chart - Select Date"
done

step="Alt+N on the regression screen"
keys Up Up Up space
regression=$(window_named "Regression Analyzer")
if [ -z "$regression" ]; then
  fail "no regression screen"
else
  keys alt+n
  keys Down Return
  sleep 0.5
  "$dir/pentivo-render" regression --number 2 --out "$work/want.png"
  import -window "$regression" "$work/shot.png"
  height=$(convert "$work/shot.png" -format '%h' info:)
  convert "$work/shot.png" -crop 640x300+0+$((height - 440)) +repage "$work/got.png"
  convert "$work/want.png" -crop 640x300+0+0 +repage "$work/want.crop.png"
  differing=$(compare -metric AE "$work/got.png" "$work/want.crop.png" null: 2>&1)
  [ "$differing" = "0" ] || fail "after Alt+N, Down, Enter the screen is not the one of number 2 ($differing pixels differ)"
  keys Escape
fi

kill -0 "$program" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
