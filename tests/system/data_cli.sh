#!/bin/bash
# pentivo-data against a private data folder: export and import round trip, the real
# published history of another five-of-35 game, malformed and hostile files that change
# nothing, imports that would rewrite stored draws, backups, restore, the change log and
# undo, outputs that would land on the draws, and the lock beside the data.
set -uo pipefail
bin="$1"
data_tool="$bin/pentivo-data"
. "$(dirname "$0")/support/processes.sh"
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

# A round trip of the exported form keeps every draw. Over the stored real history it
# rewrites draws, which needs --replace.
check "import exported" 0 "$data_tool" import --replace "$work/delivered.csv"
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

store="$XDG_DATA_HOME/QX/draws.sqlite"
same_history() { # description: the store still exports as delivered.csv
  "$data_tool" export "$work/now.csv" 2>"$work/err" || echo "FAIL: $1: export failed: $(cat "$work/err")"
  if ! cmp -s "$work/delivered.csv" "$work/now.csv"; then
    echo "FAIL: $1: the stored history changed"
    failures=$((failures + 1))
  fi
}

# An import that would change or remove stored draws changes nothing without
# --replace, and says what it would do.
head -n 700 "$work/delivered.csv" >"$work/shorter.csv"
check "import shorter" 2 "$data_tool" import "$work/shorter.csv"
expect_err "import shorter" "would change 0 and remove 121 stored draws"
grep -q "0 changed, 121 removed, 0 added" "$work/out" || { echo "FAIL: import shorter: counts: $(cat "$work/out")"; failures=$((failures + 1)); }
same_history "import shorter"
sed '3s/.*/1,1991-10-08,1,2,3,4,5/' "$work/delivered.csv" >"$work/changed.csv"
check "dry run" 0 "$data_tool" import --dry-run "$work/changed.csv"
grep -q "draw 1 (1991-10-08): .* -> 1,2,3,4,5" "$work/out" || { echo "FAIL: dry run lacks the changed draw: $(cat "$work/out")"; failures=$((failures + 1)); }
same_history "dry run"
# Appending keeps the stored draws and adds the new ones.
{ cat "$work/delivered.csv"; echo "820,1997-05-05,1,2,3,4,5"; } >"$work/longer.csv"
check "import longer" 0 "$data_tool" import "$work/longer.csv"
grep -q "added 1 draws" "$work/out" || { echo "FAIL: import longer: $(cat "$work/out")"; failures=$((failures + 1)); }
check "undo the append" 0 "$data_tool" undo
same_history "undo the append"

# --replace keeps the old history in backups/, which restore puts back.
check "replace" 0 "$data_tool" import --replace "$work/changed.csv"
check "backups" 0 "$data_tool" backups
last_backup=$(tail -1 "$work/out" | cut -d' ' -f1)
grep -Eq "^draws-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?\.sqlite 820 1997-05-02$" "$work/out" || { echo "FAIL: backups: $(cat "$work/out")"; failures=$((failures + 1)); }
check "restore" 0 "$data_tool" restore "$last_backup"
same_history "restore"
check "restore a path" 2 "$data_tool" restore "../QX/draws.sqlite"
expect_err "restore a path" "is not the name of a backup"
# The log shows every change, newest last; undo walks back through them.
check "log" 0 "$data_tool" log --last 2
grep -Eq "^[0-9-]{10}T[0-9:]{8}Z restore 1 1,2,3,4,5 -> [0-9,]+$" "$work/out" || { echo "FAIL: log: $(cat "$work/out")"; failures=$((failures + 1)); }
check "undo restore" 0 "$data_tool" undo
check "undo replace" 0 "$data_tool" undo
same_history "undo twice"
check "log bad count" 2 "$data_tool" log --last x
expect_err "log bad count" "whole number"

# An export that cannot be written whole (a file size limit stands in for a full disk)
# fails with 2 and leaves the old file; the temporary name is private, so a link
# planted where a fixed one would be leads nowhere.
for i in 1 2 3 4; do tail -n +2 "$work/delivered.csv" | cut -d, -f3-; done >"$work/long.csv"
check "import long" 0 "$data_tool" import "$work/long.csv"
echo "old export" >"$work/limited.csv"
echo "victim" >"$work/victim"
ln -s "$work/victim" "$work/limited.csv.part"
check "export past the limit" 2 bash -c "trap '' XFSZ; ulimit -f 64; exec \"$data_tool\" export \"$work/limited.csv\""
expect_err "export past the limit" "limited.csv"
[ "$(cat "$work/limited.csv")" = "old export" ] || { echo "FAIL: a failed export changed its target"; failures=$((failures + 1)); }
[ "$(cat "$work/victim")" = "victim" ] || { echo "FAIL: the export wrote through a planted link"; failures=$((failures + 1)); }
[ -z "$(find "$work" -maxdepth 1 -name '.limited.csv.*')" ] || { echo "FAIL: a failed export left its temporary file"; failures=$((failures + 1)); }
check "export beside a planted link" 0 "$data_tool" export "$work/limited.csv"
[ "$(cat "$work/victim")" = "victim" ] || { echo "FAIL: the export wrote through a planted link"; failures=$((failures + 1)); }
check "undo long" 0 "$data_tool" undo
same_history "undo long"

# Outputs never land on the draws: the store, a link to it, its side files, a folder.
ln -sf "$store" "$work/link.csv"
ln -f "$store" "$work/hard.csv" 2>/dev/null || cp "$store" "$work/hard.csv"
for target in "$store" "$work/link.csv" "$store-wal" "$XDG_DATA_HOME/QX/draws.lock" "$work"; do
  check "export to $target" 2 "$data_tool" export "$target"
  check "render to $target" 2 "$bin/pentivo-render" main --out "$target"
done
if [ "$(stat -c %i "$store")" = "$(stat -c %i "$work/hard.csv")" ]; then
  check "export to a hard link" 2 "$data_tool" export "$work/hard.csv"
fi
[ ! -e "$store-wal" ] || { echo "FAIL: a refused output left $store-wal"; failures=$((failures + 1)); }
same_history "refused outputs"

# Hostile inputs: each refused in one line, in bounded memory.
mkfifo "$work/fifo"
truncate -s 17M "$work/huge.csv"
{ head -c 2000 /dev/zero | tr '\0' 1; echo; } >"$work/longline.csv"
for input in "$work" "$work/fifo" /dev/zero "$work/huge.csv" "$work/longline.csv"; do
  check "import $input" 2 timeout 10 "$data_tool" import "$input"
  expect_err "import $input" "nothing was changed"
done
# Just under the size limit, every line good: refused at the capacity, in bounded memory.
yes 1,2,3,4,5 | head -c 16000000 >"$work/many.csv"
check "import too many" 2 "$data_tool" import "$work/many.csv"
expect_err "import too many" "too many draws"
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f %M -o "$work/rss" "$data_tool" import "$work/many.csv" 2>/dev/null
  [ "$(tail -1 "$work/rss")" -lt 65536 ] || { echo "FAIL: import of 16 MB took $(tail -1 "$work/rss") KiB"; failures=$((failures + 1)); }
  /usr/bin/time -f %M -o "$work/rss" "$data_tool" import "$work/huge.csv" 2>/dev/null
  [ "$(tail -1 "$work/rss")" -lt 65536 ] || { echo "FAIL: import of a huge file took $(tail -1 "$work/rss") KiB"; failures=$((failures + 1)); }
fi
same_history "hostile inputs"

# The lock beside the data refuses a second writer whatever the environment: the
# program's, from a session without a runtime folder, and another pentivo-data run.
lock="$XDG_DATA_HOME/QX/draws.lock"
# A holder keeps the lock until it is killed (exec: the process killed is the one
# holding it), and the checks start once its note is in the lock file.
holds() {
  grep -q "(process $holder)" "$lock"
}
(flock -n 9 && truncate -s 0 "$lock" && echo "pentivo (process $BASHPID)" >&9 && exec sleep 300) 9<>"$lock" &
holder=$!
wait_until holds || { echo "FAIL: the lock holder did not take the lock"; failures=$((failures + 1)); }
check "export while running" 2 "$data_tool" export "$work/x.csv"
expect_err "export while running" "the program (process $holder) holds the draws"
check "import while running" 2 env -u XDG_RUNTIME_DIR "$data_tool" import "$work/delivered.csv"
expect_err "import while running" "the program (process $holder) holds the draws"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
(flock -n 9 && truncate -s 0 "$lock" && echo "pentivo-data import (process $BASHPID)" >&9 && exec sleep 300) 9<>"$lock" &
holder=$!
wait_until holds || { echo "FAIL: the lock holder did not take the lock"; failures=$((failures + 1)); }
check "import during an import" 2 "$data_tool" import "$work/longer.csv"
expect_err "import during an import" "another pentivo-data run"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
same_history "refused while locked"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all data tool checks passed"
