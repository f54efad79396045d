#!/bin/bash
# The program holds the lock beside the draws for its whole run and lets it go in
# order: a writing pentivo-data refuses while it runs (also from a session without a
# runtime folder) and a reading one works beside it, a second copy with another runtime
# folder ends at once with 0 and says which copy holds the draws, and
# SIGTERM, SIGHUP and SIGINT each end it with 0, its store checkpointed and closed (no
# -wal or -shm file left) and the lock free again. Runs on Qt's offscreen platform.
set -u
bin="${1:?usage: store_lock_signals.sh DIR_OF_PENTIVO}"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
store="$XDG_DATA_HOME/QX/draws.sqlite"
failures=0
fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}

real="$(dirname "$0")/../data/real-5of35.csv"
"$bin/pentivo-data" import "$real" >/dev/null || fail setup "the import failed"

for signal in TERM HUP INT; do
  "$bin/pentivo" 2>"$work/err" &
  pid=$!
  pids+=("$pid")
  # Running: its store is open (SQLite's side files are there), it holds the lock, and
  # it listens for a second start, which it does once it has its signal handlers: a
  # signal before that would end it the default way. Up to 30 s on a busy machine.
  for _ in $(seq 300); do
    [ -e "$store-wal" ] && grep -q "^pentivo (process $pid)" "$XDG_DATA_HOME/QX/draws.lock" &&
      [ -n "$(find "$XDG_RUNTIME_DIR" -name pentivo.socket 2>/dev/null)" ] && break
    sleep 0.1
  done
  [ -e "$store-wal" ] || fail "$signal" "the program did not open its store"
  [ -n "$(find "$XDG_RUNTIME_DIR" -name pentivo.socket 2>/dev/null)" ] ||
    fail "$signal" "the program does not listen for a second start"
  if env -u XDG_RUNTIME_DIR "$bin/pentivo-data" undo 2>"$work/tool"; then
    fail "$signal" "a writing pentivo-data ran while the program held the draws"
  fi
  grep -q "the program (process $pid) holds the draws; close it or use its File menu" "$work/tool" ||
    fail "$signal" "refusal: $(cat "$work/tool")"
  # Reading works beside it.
  env -u XDG_RUNTIME_DIR "$bin/pentivo-data" export "$work/beside.csv" 2>"$work/tool" ||
    fail "$signal" "export beside the program: $(cat "$work/tool")"
  XDG_RUNTIME_DIR="$work/run2" timeout 10 "$bin/pentivo" 2>"$work/second"
  second=$?
  [ "$second" -eq 0 ] || fail "$signal" "a second copy with its own runtime folder ended with $second"
  grep -q "the program (process $pid) already has these draws open" "$work/second" ||
    fail "$signal" "the second copy said: $(cat "$work/second")"

  kill -"$signal" "$pid"
  status=124
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  [ "$status" -eq 0 ] || fail "$signal" "the program ended with $status"
  for side in "$store-wal" "$store-shm"; do
    [ ! -e "$side" ] || fail "$signal" "$side was left behind"
  done
  "$bin/pentivo-data" export "$work/x.csv" 2>"$work/tool" || fail "$signal" "the lock was not let go: $(cat "$work/tool")"
  [ ! -s "$work/err" ] || fail "$signal" "stderr: $(cat "$work/err")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all lock and signal checks passed"
