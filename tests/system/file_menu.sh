#!/bin/bash
# The "File" popup of the running program, by keyboard on a private X server, with
# and without a window manager: Alt+F opens it, Ctrl+O and the file dialog lead to the
# import preview, Enter adds the file's new draws, which pentivo-data, reading beside
# the running program, then exports; a writing pentivo-data command is sent to the
# File menu; Ctrl+Z takes the import back. Screenshots go to $PENTIVO_SHOTS if set.
#
#   file_menu.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: file_menu.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
data_tool="$dir/pentivo-data"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop xwininfo
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
step="start"
fail() {
  echo "FAIL ($step): $*"
  failures=$((failures + 1))
}
shot() {
  [ -n "${PENTIVO_SHOTS:-}" ] && command -v import >/dev/null && import -window root "$PENTIVO_SHOTS/file-menu-$1.png" 2>/dev/null
  return 0
}
# Gives window $1 the keyboard (without a window manager the program does not get it
# by itself once another window had it) and waits until it has it.
take_keyboard() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
  wait_focus "$1"
}
exported_lines() {
  "$data_tool" export "$work/now.csv" >/dev/null 2>"$work/export.err" || {
    fail "export beside the program failed: $(cat "$work/export.err")"
    echo 0
    return
  }
  wc -l <"$work/now.csv"
}
# The draws as pentivo-data reads them beside the program come to $1 lines of export.
lines_are() {
  "$data_tool" export "$work/now.csv" >/dev/null 2>&1 && [ "$(wc -l <"$work/now.csv")" -eq "$1" ]
}

start_x

run_once() { # wm|bare
  step="$1: start"
  export XDG_RUNTIME_DIR="$work/run-$1" XDG_DATA_HOME="$work/data-$1"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
  "$data_tool" export "$work/delivered.csv" >/dev/null 2>&1 || fail "export of the delivered history"
  # Plain rows of five numbers, the form a user's own file often has: the whole
  # history and twelve draws more.
  { tail -n +2 "$work/delivered.csv" | cut -d, -f3-; for i in $(seq 12); do echo "1,2,3,4,$((4 + i))"; done; } >"$work/twelve.csv"
  "$bin" 2>"$work/stderr-$1" &
  local program=$!
  pids+=($program)
  local main
  main=$(window_named "$title")
  [ -n "$main" ] || { fail "no main window within $settle_limit s"; return; }
  take_keyboard "$main" || { fail "the main window never got the keyboard"; return; }

  step="$1: Alt+F"
  xdotool key alt+f
  wait_until popup_shown "$program" || fail "Alt+F opened no menu"
  shot "$1-popup"
  xdotool key Escape
  wait_until no_popup_shown "$program" || fail "Esc left the File menu open"

  step="$1: import"
  xdotool key ctrl+o
  local dialog
  dialog=$(window_named "Import Draws")
  [ -n "$dialog" ] || { fail "no file dialog"; return; }
  # Keys typed before the dialog has the keyboard would go to the main window.
  wait_focus "$dialog" || { fail "the file dialog never got the keyboard"; return; }
  xdotool type --delay 5 "$work/twelve.csv"
  xdotool key Return
  local preview
  preview=$(window_named "Import Draws - twelve.csv")
  [ -n "$preview" ] || { fail "no preview"; return; }
  wait_focus "$preview" || { fail "the preview never got the keyboard"; return; }
  shot "$1-preview"
  # Before anything is written.
  [ "$(exported_lines)" -eq 821 ] || fail "the preview changed the draws"
  xdotool key Return
  step="$1: reading beside the program"
  wait_until lines_are 833 || fail "the import did not add 12 draws: $(exported_lines) lines"
  shot "$1-added"
  "$data_tool" log >"$work/log" 2>&1 || fail "log beside the program: $(cat "$work/log")"
  grep -q " import 831 " "$work/log" || fail "the log lacks the import: $(tail -2 "$work/log")"
  step="$1: writing beside the program"
  "$data_tool" undo >"$work/out" 2>"$work/err" && fail "undo ran beside the program"
  grep -q "use its File menu" "$work/err" || fail "the refusal does not name the File menu: $(cat "$work/err")"

  step="$1: undo"
  take_keyboard "$main" || fail "the main window did not get the keyboard back"
  xdotool key ctrl+z
  wait_until lines_are 821 || fail "Ctrl+Z did not take the import back: $(exported_lines) lines"

  step="$1: exit"
  xdotool key ctrl+q
  ended_with_zero "$program" "$settle_limit" || fail "after Ctrl+Q $ending"
}

run_once bare
start_openbox
run_once wm

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all File menu checks passed"
