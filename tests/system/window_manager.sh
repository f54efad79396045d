#!/bin/bash
# The program under a real window manager (openbox on a private X server), driven as
# a user's window manager and taskbar drive it: the frames each window asks for, one
# minimize and one restore for the whole program from any of its windows, screens
# always above their openers, the window manager's close as a screen's Exit, and a
# second start that brings a minimized program back and ends with 0.
#
#   window_manager.sh DIR_OF_PENTIVO
set -u

bin="${1:?usage: window_manager.sh DIR_OF_PENTIVO}/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"
client_height=440

. "$(dirname "$0")/support/x_session.sh"
need_tools xdotool openbox xprop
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

# What the window manager holds of a window: Normal, Iconic, or gone.
state_of() {
  xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ {print $3}'
}
hints_of() {
  xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed 's/.*= //'
}
in_state() {
  [ "$(state_of "$1")" = "$2" ]
}
# Waits for window $1 to reach state $2 (the window manager does it in its own time).
wait_state() {
  wait_until in_state "$1" "$2"
}
# Returns once the window manager has handled every request made before: it answers
# the requests in turn, and a change of the number of desktops shows on the root.
desktops_are() {
  [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $3}')" = "$1" ]
}
wm_sync() {
  local n
  desktops_are 4 && n=5 || n=4
  xdotool set_num_desktops "$n"
  wait_until desktops_are "$n" || fail "the window manager did not answer within $settle_limit s"
}
active_is() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
# Every window of the program is in the window list, and at least the main window
# can be reached there.
reachable() {
  xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$main")" ||
    fail "the main window is not in the window list"
  kill -0 "$program" 2>/dev/null || fail "the program ended"
}
# Window $2 stands above window $1 in the window manager's stacking order.
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local a b i=0
  for w in $order; do
    [ "$((w))" -eq "$1" ] && a=$i
    [ "$((w))" -eq "$2" ] && b=$i
    i=$((i + 1))
  done
  [ -n "${a:-}" ] && [ -n "${b:-}" ] && [ "$b" -gt "$a" ]
}
# Waits for window $2 to stand above window $1: the window manager restacks a moment
# after the change that calls for it.
comes_above() {
  wait_until above "$1" "$2"
}
click_client() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" "$2" $((HEIGHT - client_height + $3)) click 1
}

step="main window hints"
# flags functions+decorations; move, minimize, close; border, title, menu, minimize
[ "$(hints_of "$main")" = "0x3, 0x2c, 0x3a, 0x0, 0x0" ] || fail "Motif hints $(hints_of "$main")"
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || fail "no minimize: $actions"
echo "$actions" | grep -q MAXIMIZE && fail "a maximize is allowed: $actions"
xprop -id "$main" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL || fail "not a normal window"

step="screen hints"
click_client "$main" $((30 + 229 / 2)) $((295 + 35 / 2))  # "Regression Analyses"
screen=$(window_named "Regression Analyzer")
[ -n "$screen" ] || { echo "FAIL: no screen opened"; exit 1; }
wait_focus "$screen" || fail "the screen never got the keyboard"
# move and close only; border and title only
[ "$(hints_of "$screen")" = "0x3, 0x24, 0xa, 0x0, 0x0" ] || fail "Motif hints $(hints_of "$screen")"
xprop -id "$screen" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "not a dialog"
xprop -id "$screen" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")" || fail "not transient for the main window"
xprop -id "$screen" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "a maximize is allowed"
comes_above "$main" "$screen" || fail "the screen is not above the main window"

# One action of the window manager on one window; both windows must then be in
# `state`, the screen above the main window, and the program reachable.
wm_step() {
  step=$1
  local action=$2 target=$3 state=$4
  xdotool "$action" "$target" 2>/dev/null
  wait_state "$main" "$state" || fail "the main window is $(state_of "$main")"
  wait_state "$screen" "$state" || fail "the screen is $(state_of "$screen")"
  if [ "$state" = Normal ]; then
    comes_above "$main" "$screen" || fail "the screen is not above the main window"
  fi
  reachable
}

wm_step "minimize the screen" windowminimize "$screen" Iconic
wm_step "activate the main window" windowactivate "$main" Normal
wm_step "minimize the main window" windowminimize "$main" Iconic
wm_step "activate the screen" windowactivate "$screen" Normal

step="raise the main window over its screen"
xdotool windowraise "$main"
# Once the raise is handled, the screen must come back above (or never have left).
wm_sync
comes_above "$main" "$screen" || fail "the main window stays above its open screen"

step="second start while minimized"
xdotool windowminimize "$main"
wait_state "$main" Iconic || fail "the main window is $(state_of "$main")"
started=$SECONDS
timeout 10 "$bin" 2>"$work/stderr.second"
status=$?
[ "$status" -eq 0 ] || fail "a second start ended with $status"
[ $((SECONDS - started)) -le 3 ] || fail "a second start took $((SECONDS - started)) s"
[ -s "$work/stderr.second" ] && fail "a second start wrote: $(cat "$work/stderr.second")"
wait_state "$main" Normal || fail "the main window is $(state_of "$main")"
wait_state "$screen" Normal || fail "the screen is $(state_of "$screen")"
comes_above "$main" "$screen" || fail "the screen is not above the main window"
wait_until active_is "$screen" || fail "the open screen is not the active window: $(xdotool getactivewindow)"
[ "$(xdotool search --name "^$title\$" | wc -l)" -eq 1 ] || fail "a second main window"
reachable

step="close the screen by the window manager"
xdotool windowactivate --sync "$screen" 2>/dev/null
# The window manager closes the window that has the keyboard.
wait_focus "$screen" || fail "the screen does not have the keyboard"
xdotool key --clearmodifiers alt+F4
wait_state "$screen" "" || fail "the screen is still there ($(state_of "$screen")) $settle_limit s after Alt+F4"
wait_state "$main" Normal || fail "the main window is $(state_of "$main")"
reachable

step="Exit Program"
click_client "$main" $((259 + 120 / 2)) $((260 + 70 / 2))
ended_with_zero "$program" "$settle_limit" || fail "$ending"
[ -s "$work/stderr" ] && fail "it wrote on stderr: $(cat "$work/stderr")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
