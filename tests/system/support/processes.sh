# Sourced by the system tests: a work folder and the processes a test starts, both
# cleaned up at exit, and a bounded wait for a process to end.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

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
