#!/bin/bash
# pentivo-data export and import against a private data folder: round trip, the real
# published history of another five-of-35 game, malformed files that change nothing,
# and the refusal while the program holds its lock.
set -uo pipefail
bin="$1"
data_tool="$bin/pentivo-data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
failures=0
check() { # description, expected exit code, command...
  local what="$1" want="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: exit $got, expected $want; stderr: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}
expect_err() { # description, text expected on stderr
  if ! grep -qF -- "$2" "$work/err"; then
    echo "FAIL: $1: stderr lacks '$2': $(cat "$work/err")"
    failures=$((failures + 1))
  fi
  if [ "$(wc -l <"$work/err")" -ne 1 ]; then
    echo "FAIL: $1: stderr is not one line"
    failures=$((failures + 1))
  fi
}

check "help" 0 "$data_tool" --help
grep -q "export FILE.csv" "$work/out" || { echo "FAIL: help lacks export"; failures=$((failures + 1)); }
check "no arguments" 2 "$data_tool"
expect_err "no arguments" "see --help"
check "unknown command" 2 "$data_tool" frobnicate x.csv
expect_err "unknown command" "unknown command"

# Without a store the export is the delivered history.
check "export delivered" 0 "$data_tool" export "$work/delivered.csv"
[ "$(head -1 "$work/delivered.csv")" = "draw,date,n1,n2,n3,n4,n5" ] || { echo "FAIL: header"; failures=$((failures + 1)); }
[ "$(sed -n 2p "$work/delivered.csv")" = "0,1991-10-04,7,11,17,22,34" ] || { echo "FAIL: first draw: $(sed -n 2p "$work/delivered.csv")"; failures=$((failures + 1)); }
[ "$(wc -l <"$work/delivered.csv")" -eq 821 ] || { echo "FAIL: delivered line count"; failures=$((failures + 1)); }

# The real history imports unchanged and exports back row for row.
real="$(dirname "$0")/../data/real-5of35.csv"
if [ -f "$real" ]; then
  check "import real" 0 "$data_tool" import "$real"
  check "export real" 0 "$data_tool" export "$work/real.csv"
  if ! diff <(tail -n +2 "$work/real.csv" | cut -d, -f3-) <(tr -d '\r' <"$real" | grep -v '^$') >/dev/null; then
    echo "FAIL: the real history did not come back unchanged"
    failures=$((failures + 1))
  fi
  # The renderer reads the same store: every screen draws from the imported history.
  for screen in main frequency regression conjunction overdue chart-date patterns entry-date \
    trend-date skipping random chart trend entry; do
    check "render $screen of the real history" 0 "$bin/pentivo-render" "$screen" --out "$work/$screen.png"
  done
  XDG_DATA_HOME="$work/empty" "$bin/pentivo-render" frequency --out "$work/delivered-frequency.png"
  if cmp -s "$work/frequency.png" "$work/delivered-frequency.png"; then
    echo "FAIL: the renderer did not read the imported history"
    failures=$((failures + 1))
  fi
fi

# A round trip of the exported form keeps every draw.
check "import exported" 0 "$data_tool" import "$work/delivered.csv"
check "export again" 0 "$data_tool" export "$work/again.csv"
cmp -s "$work/delivered.csv" "$work/again.csv" || { echo "FAIL: round trip changed the history"; failures=$((failures + 1)); }

# A malformed file is reported with its line and changes nothing.
sed '5s/.*/4,1991-10-25,1,2,3,3,5/' "$work/delivered.csv" >"$work/bad.csv"
check "import bad" 2 "$data_tool" import "$work/bad.csv"
expect_err "import bad" "line 5:"
check "export after bad" 0 "$data_tool" export "$work/after.csv"
cmp -s "$work/delivered.csv" "$work/after.csv" || { echo "FAIL: a rejected import changed the store"; failures=$((failures + 1)); }
check "import missing file" 2 "$data_tool" import "$work/nonexistent.csv"
expect_err "import missing file" "cannot read"
check "export to unwritable place" 2 "$data_tool" export "$work/no/such/folder/x.csv"
expect_err "export unwritable" "cannot write"

# While the program holds its lock, both refuse.
if command -v flock >/dev/null; then
  (flock -n 9 && sleep 5) 9>"$XDG_RUNTIME_DIR/pentivo.lock" &
  holder=$!
  sleep 0.5
  check "export while running" 2 "$data_tool" export "$work/x.csv"
  expect_err "export while running" "program is running"
  check "import while running" 2 "$data_tool" import "$work/delivered.csv"
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all data tool checks passed"
