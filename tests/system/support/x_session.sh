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
  for _ in $(seq 100); do
    [ -s "$work/displayfd" ] && break
    sleep 0.1
  done
  [ -s "$work/displayfd" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$work/displayfd")"
}

# Starts openbox on DISPLAY and returns once it manages the screen; sets wm_pid.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  pids+=($wm_pid)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    [ -e "/proc/$wm_pid" ] || break
    sleep 0.1
  done
  sleep 0.5
}
