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
need_tools xdotool openbox xprop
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
# Waits up to 5 s for a window named $1 (a regular expression); prints its id.
window_named() {
  for _ in $(seq 50); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
exported_lines() {
  "$data_tool" export "$work/now.csv" >/dev/null 2>"$work/export.err" || {
    fail "export beside the program failed: $(cat "$work/export.err")"
    echo 0
    return
  }
  wc -l <"$work/now.csv"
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
  main=$(timeout 15 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$main" ] || { fail "no main window within 15 s"; return; }
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 0.3

  step="$1: Alt+F"
  xdotool key alt+f
  sleep 0.5
  shot "$1-popup"
  xdotool key Escape
  sleep 0.3

  step="$1: import"
  xdotool key ctrl+o
  local dialog
  dialog=$(window_named "^Import Draws\$") || { fail "no file dialog"; return; }
  sleep 0.3
  xdotool type --delay 5 "$work/twelve.csv"
  xdotool key Return
  local preview
  preview=$(window_named "^Import Draws - twelve.csv\$") || { fail "no preview"; return; }
  sleep 0.5
  shot "$1-preview"
  # Before anything is written.
  [ "$(exported_lines)" -eq 821 ] || fail "the preview changed the draws"
  xdotool key Return
  sleep 1
  shot "$1-added"
  step="$1: reading beside the program"
  [ "$(exported_lines)" -eq 833 ] || fail "the import did not add 12 draws: $(exported_lines) lines"
  "$data_tool" log >"$work/log" 2>&1 || fail "log beside the program: $(cat "$work/log")"
  grep -q " import 831 " "$work/log" || fail "the log lacks the import: $(tail -2 "$work/log")"
  step="$1: writing beside the program"
  "$data_tool" undo >"$work/out" 2>"$work/err" && fail "undo ran beside the program"
  grep -q "use its File menu" "$work/err" || fail "the refusal does not name the File menu: $(cat "$work/err")"

  step="$1: undo"
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 0.3
  xdotool key ctrl+z
  sleep 1
  [ "$(exported_lines)" -eq 821 ] || fail "Ctrl+Z did not take the import back"

  step="$1: exit"
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program" 2>/dev/null; then
    fail "Ctrl+Q did not end the program"
    kill "$program"
  fi
  wait "$program" 2>/dev/null
}

run_once bare
start_openbox
run_once wm

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all File menu checks passed"
