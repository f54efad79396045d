#!/bin/bash
# The program's command line: --help prints the usage on stdout and ends with 0,
# without a display; anything it does not take is refused in one line on stderr with
# 2 and starts nothing; --data-dir DIR runs the program on the draws in DIR, which it
# then holds, and leaves the user's own data folder alone.
#
#   command_line.sh DIR_OF_PENTIVO
set -u

dir="${1:?usage: command_line.sh DIR_OF_PENTIVO}"
bin="$dir/pentivo"
title="Veltora 'Pentivo' Lottery Analyzer"

. "$(dirname "$0")/support/x_session.sh"
[ -x "$bin" ] || { echo "FAIL: no program at $bin"; exit 1; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Without any display: the answer comes before the program looks for one.
for args in "--help" "-h" "--help --bogus"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin" $args >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "pentivo $args: ended with $status, not 0"
  head -n 1 "$work/out" | grep -q "^usage: pentivo" || fail "pentivo $args: printed \"$(head -n 1 "$work/out")\""
  grep -q -- "--data-dir DIR" "$work/out" || fail "pentivo $args: the usage does not name --data-dir"
  [ -s "$work/err" ] && fail "pentivo $args: wrote on stderr: $(cat "$work/err")"
done

for args in "--bogus" "-v" "version" "--versions" "--data-dir" "--data-dir=" "--version --bogus" \
  "--data-dir a --data-dir b"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin" $args >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "pentivo $args: ended with $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "pentivo $args: said $(wc -l <"$work/err") lines: $(cat "$work/err")"
  grep -q "^pentivo: .*--help" "$work/err" || fail "pentivo $args: said \"$(cat "$work/err")\""
  [ -s "$work/out" ] && fail "pentivo $args: printed \"$(cat "$work/out")\""
done

# --data-dir on a private X server: the folder is made and its lock held while the
# program runs; the user's own data folder is never made.
need_tools xdotool flock
start_x
other="$work/other folder/draws"
"$bin" --data-dir "$other" 2>"$work/stderr" &
program=$!
pids+=($program)
wid=$(window_named "$title")
if [ -z "$wid" ]; then
  fail "--data-dir: no main window"
else
  [ -f "$other/draws.lock" ] || fail "--data-dir: no lock in $other"
  flock -n "$other/draws.lock" true && fail "--data-dir: the lock in $other is not held"
  [ -e "$XDG_DATA_HOME/QX" ] && fail "--data-dir: the default data folder was made"
  # A second start asking for another folder brings the running copy to the front and
  # says in one line that the folder was not taken.
  "$bin" --data-dir "$work/third" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "a second start with --data-dir ended with $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "already running" "$work/err" ||
    fail "a second start with --data-dir said \"$(cat "$work/err")\""
  [ -e "$work/third" ] && fail "a second start made the folder it was not given"
  # "Exit Program" closes the store: it is then free again.
  xdotool mousemove --window "$wid" 319 $((260 + 35 + 20)) click 1
  ended_with_zero "$program" "$settle_limit" || fail "--data-dir: \"Exit Program\": $ending"
  flock -n "$other/draws.lock" true || fail "--data-dir: the lock in $other is still held"
fi
[ -s "$work/stderr" ] && fail "--data-dir: stderr: $(cat "$work/stderr")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
