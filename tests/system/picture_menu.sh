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
need_tools xdotool openbox xprop xwininfo compare
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
step="start"
fail() {
  echo "FAIL ($step): $*"
  [ -n "${PENTIVO_SHOTS:-}" ] && import -window root "$PENTIVO_SHOTS/picture-menu-$failures.png" 2>/dev/null
  failures=$((failures + 1))
}

start_x
start_openbox
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
"$bin" 2>"$work/stderr" &
program=$!
pids+=($program)
main=$(window_named "$title")
[ -n "$main" ] || { echo "FAIL: no main window within $settle_limit s"; exit 1; }
# Placed and framed by the window manager, which gives it the focus last.
wait_focus "$main" || { echo "FAIL: the main window never got the keyboard"; exit 1; }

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
# Types a file name into the save dialog that must be opening with its name field
# focused, and saves; then window $2 has the keyboard again.
save_as() {
  local dialog
  dialog=$(window_named "Save Picture")
  [ -n "$dialog" ] || { fail "no save dialog"; return; }
  # Keys typed before the dialog has the keyboard would go to the window below it.
  wait_focus "$dialog" || { fail "the save dialog never got the keyboard"; return; }
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until written "$1" || { fail "nothing saved at $1 within $settle_limit s"; return; }
  # The dialog is gone and the window has the keyboard back before anything else.
  window_gone "Save Picture" || fail "the save dialog stays open"
  wait_focus "$2" || fail "the window did not get the keyboard back from the dialog"
}

step="right click on the main window"
xdotool mousemove --window "$main" 320 150 click 3
if ! wait_until popup_shown "$program"; then
  fail "no menu within $settle_limit s of the right click"
else
  # The menu's first item by the keyboard: the menu takes the keys from now on.
  xdotool key Down Return
  save_as "$work/main.png" "$main"
  same_as_render "$work/main.png" main
fi

step="Ctrl+S on the chart date screen, two draws back"
# "Frequency Chart": 229 x 35 at 90, 400 of the client area, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 440))
xdotool mousemove --window "$main" 205 $((menu + 417)) click 1
screen=$(window_named "Frequency Chart - Select Date")
if [ -z "$screen" ]; then
  fail "no date screen"
elif ! wait_focus "$screen"; then
  fail "the date screen never got the keyboard"
else
  xdotool key --delay 150 Left Left
  xdotool key ctrl+s
  save_as "$work/chart-date.png" "$screen"
  same_as_render "$work/chart-date.png" chart-date --draw 817
fi

kill -0 "$program" 2>/dev/null || fail "the program ended"
[ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
