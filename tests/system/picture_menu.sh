#!/bin/bash
# The picture menu on the real program under a window manager: a right click on the
# client area opens "Save Picture...", "Copy Picture", "Print..."; its first item opens
# Qt's file dialog with the keyboard in the file name field, and the PNG saved is the
# renderer's picture of the screen in the state it shows. Ctrl+S does the same.
#
#   picture_menu.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: picture_menu.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop compare
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
step="start"
fail() {
  echo "FAIL ($step): $*"
  failures=$((failures + 1))
}

start_x
start_openbox
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
"$bin" 2>"$work/stderr" &
program=$!
pids+=($program)
main=$(timeout 15 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
[ -n "$main" ] || { echo "FAIL: no main window within 15 s"; exit 1; }
sleep 1

window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
# Waits up to 10 s for file $1 to be written.
wait_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The PNG in $1 is the renderer's picture for the arguments after it.
same_as_render() {
  local file=$1
  shift
  [ -f "$file" ] || { fail "nothing saved at $file"; return; }
  "$dir/pentivo-render" "$@" --out "$work/want.png" || { fail "pentivo-render $*"; return; }
  local differing
  differing=$(compare -metric AE "$file" "$work/want.png" null: 2>&1)
  [ "$differing" = "0" ] || fail "$differing pixels differ from pentivo-render $*"
}
# Types a file name into the save dialog that must be open with its name field
# focused, and saves.
save_as() {
  local dialog
  dialog=$(window_named "Save Picture")
  [ -n "$dialog" ] || { fail "no save dialog"; return; }
  sleep 0.5
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_file "$1"
  # The dialog is gone before anything else is clicked.
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name "^Save Picture\$" 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep 0.3
}

step="right click on the main window"
# The menu's first item by the keyboard; tried again if the menu was not up in time.
for _ in 1 2 3; do
  xdotool mousemove --window "$main" 320 150 click 3
  sleep 1
  xdotool key Down Return
  timeout 5 xdotool search --sync --onlyvisible --name "^Save Picture\$" >/dev/null 2>&1 && break
  xdotool key Escape
done
save_as "$work/main.png"
same_as_render "$work/main.png" main

step="Ctrl+S on the chart date screen, two draws back"
# "Frequency Chart": 229 x 35 at 90, 400 of the client area, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 440))
xdotool mousemove --window "$main" 205 $((menu + 417)) click 1
screen=$(window_named "Frequency Chart - Select Date")
[ -n "$screen" ] || fail "no date screen"
sleep 0.5
xdotool key --delay 150 Left Left
xdotool key ctrl+s
save_as "$work/chart-date.png"
same_as_render "$work/chart-date.png" chart-date --draw 817

kill -0 "$program" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
