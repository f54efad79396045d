# Sourced by the system tests that run the program on a private X server: the work
# folder and processes of support/processes.sh, the server and a window manager.
. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# Ends the test with SKIP when Xvfb is missing, and with FAIL when one of the tools
# named as arguments is.
need_tools() {
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (apt-get install xvfb)"
    exit 0
  fi
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
  done
}

# Starts Xvfb with a screen of $1 (1024x768x24 unless given) on a free display,
# exports DISPLAY and sets xvfb_pid.
start_x() {
  : >"$work/displayfd"
  # -displayfd: the server picks a free display and writes its number once it is ready.
  # -noreset: settings on the root window (xrdb) outlive the programs started in turn.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=($xvfb_pid)
  wait_until written "$work/displayfd" ||
    { echo "FAIL: Xvfb did not start within $settle_limit s"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$work/displayfd")"
}

# Starts openbox on DISPLAY and returns once it manages the screen (it has set its
# check window on the root window and taken the substructure of the root, so every
# window mapped from now on is framed by it); sets wm_pid.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  pids+=($wm_pid)
  wait_until wm_ready || {
    echo "FAIL: openbox did not manage the screen within $settle_limit s"
    cat "$work/openbox.log"
    exit 1
  }
}
wm_ready() {
  [ -e "/proc/$wm_pid" ] || return 2
  # Openbox sets _NET_SUPPORTING_WM_CHECK once it owns the screen, and the window
  # lists at the end of its start, when it has taken the windows already there.
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "^_NET_CLIENT_LIST_STACKING("
}

# The id of the visible window titled exactly $1 (a regular expression), as soon as it
# shows; nothing when none shows within the bound. xdotool's search gives up at once
# when a window goes away while it looks at it (a menu closing as the window opens),
# so it is asked again rather than trusted with --sync.
window_named() {
  local end=$((SECONDS + settle_limit)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
no_window_named() {
  [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}
# True once no visible window is titled $1.
window_gone() {
  wait_until no_window_named "$1"
}

# X's input focus is on window $1: keys typed now reach it, not the window before it.
# A window manager gives the focus some time after it maps a window, and without one
# the program gives it when the window is mapped; either comes after the window shows.
focused() {
  [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}
wait_focus() {
  wait_until focused "$1"
}

# How many popups (menus: mapped override-redirect windows) process $1 shows.
popups_of() {
  local w n=0
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" && n=$((n + 1))
  done
  echo $n
}
# Process $1 shows $2 popups (a menu and its open submenu are two), or at least one.
popup_shown() {
  local n
  n=$(popups_of "$1")
  if [ -n "${2:-}" ]; then [ "$n" -eq "$2" ]; else [ "$n" -gt 0 ]; fi
}
no_popup_shown() {
  [ "$(popups_of "$1")" -eq 0 ]
}

# Pixels of window $1, cut to $2 (WIDTHxHEIGHT+X+Y of the window's picture, the
# window manager's frame not included), that differ from picture $3; the count is in
# `differing`, or the error of the tools.
differing_pixels() {
  import -window "$1" "$work/shot.png" 2>/dev/null &&
    convert "$work/shot.png" -crop "$2" +repage "$work/got.png" &&
    differing=$(compare -metric AE "$work/got.png" "$3" null: 2>&1)
}
shows_picture() {
  differing_pixels "$@" && [ "$differing" = "0" ]
}
# Waits until window $1 shows picture $3 in place $2 (as differing_pixels): a window
# that has just been mapped, or that was just told to change, is painted a moment
# later. False, with the last count in `differing`, when it does not within the bound.
wait_picture() {
  differing="no picture"
  wait_until shows_picture "$@"
}
