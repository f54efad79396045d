# Sourced by the system tests: a work folder and the processes a test starts, both
# cleaned up at exit, and bounded waits: for a condition, for a process to end.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# How long a test waits for the program, the X server or the window manager to reach
# a state before it calls that a fault. It is a bound, not a pause: every wait ends as
# soon as its condition holds, so the bound costs nothing when all is well, and a
# machine running the whole suite at once can take many seconds for what a quiet one
# does at once.
settle_limit=${PENTIVO_SETTLE_LIMIT:-30}

# Runs "$@" every tenth of a second until it succeeds; false when it has not within
# $settle_limit seconds, or at once when it returns 2 (the condition can no longer
# come true, say the process it waits for is gone).
wait_until() {
  local end=$((SECONDS + settle_limit)) code
  while :; do
    "$@"
    code=$?
    [ $code -eq 0 ] && return 0
    [ $code -eq 2 ] && return 1
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

# File $1 is there with something in it (the program writes its files whole, through
# a temporary file and a rename, so one that is there is complete).
written() {
  [ -s "$1" ]
}

# Waits up to $2 seconds for process $1 to end; sets `status` to its exit code, or
# to 124 (killed) when it did not end in time.
wait_for_exit() {
  local pid=$1 limit=$2 tenths=0
  while kill -0 "$pid" 2>/dev/null && [ $tenths -lt $((limit * 10)) ]; do
    sleep 0.1
    tenths=$((tenths + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=124
  else
    wait "$pid"
    status=$?
  fi
}

# The same wait, true when process $1 ended with 0 within $2 seconds; otherwise
# `ending` says how it ended, for the test's message.
ended_with_zero() {
  wait_for_exit "$1" "$2"
  case $status in
    0) return 0 ;;
    124) ending="it did not end within $2 s" ;;
    *) ending="it ended with $status" ;;
  esac
  return 1
}
