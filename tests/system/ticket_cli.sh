#!/bin/bash
# pentivo-data's tickets and prizes against a private data folder: bad input says
# what and where in one line and changes nothing; add, import, export, check, the log
# and undo over tickets and draws together.
set -uo pipefail
bin="$1"
data_tool="$bin/pentivo-data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { # expected exit code, arguments...
  local want="$1"
  shift
  "$data_tool" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$*: exit $got, expected $want; stderr: $(cat "$work/err")"
}
refused() { # text expected on stderr, arguments...
  local text="$1"
  shift
  run 2 "$@"
  grep -qF -- "$text" "$work/err" || fail "$*: stderr lacks '$text': $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: stderr is not one line"
}
store="$XDG_DATA_HOME/QX/draws.sqlite"

# Bad tickets and prize tables, before any store exists: none makes one.
refused "36 is not a number from 1 to 35" tickets add 1 2 3 4 36
refused "a ticket has five numbers, not 4" tickets add 1 2 3 4
refused "a ticket has five numbers, not 6" tickets add 1 2 3 4 5 6
refused "7 appears twice" tickets add 1 2 7 7 5
refused "draw -1 is before the history" tickets add 1 2 3 4 5 --draw -1
refused "draw 821 is past the next draw (draw 820)" tickets add 1 2 3 4 5 --draw 821
refused '"1,50" is not an amount' tickets add 1 2 3 4 5 --price 1,50
refused "the prize for 4 matches is negative" prizes set 2=1 3=5 4=-1 5=9
refused "the prize for 5 matches is missing" prizes set 2=1 3=5 4=100
refused "unknown command 'tickets frob'" tickets frob
[ -e "$store" ] && fail "a refused command made the store"

run 0 tickets add 1 2 3 4 5 --draw 810 --draws 20 --price 1.50 --label office
grep -qF "added ticket 1" "$work/out" || fail "add: $(cat "$work/out")"
run 0 prizes set 2=1 3=5.50 4=100 5=50000 --currency EUR
run 0 tickets check
head -1 "$work/out" | grep -qx "ticket,draw,matches,prize" || fail "check header"
[ "$(grep -c '^1,8[12][0-9],[0-5],[0-9.]*$' "$work/out")" -eq 10 ] || fail "check: 10 played draws: $(cat "$work/out")"
tail -1 "$work/out" | grep -q "^total,10 played,spent 15.00" || fail "check totals: $(tail -1 "$work/out")"

run 0 tickets export "$work/t.csv"
printf 'id,label,first_draw,draws,price,n1,n2,n3,n4,n5\n,a,5,2,1,1,2,3,4,5\n,b,5,2,x,1,2,3,4,5\n' >"$work/bad.csv"
before=$(sha256sum "$store")
refused "line 3: the price \"x\" is not an amount" tickets import "$work/bad.csv"
refused "is not a ticket id" tickets remove abc
refused "there is no ticket 9" tickets remove 9
[ "$before" = "$(sha256sum "$store")" ] || fail "a refused command changed the store"
head -c 20000000 /dev/zero >"$work/huge.csv"
refused "" tickets import "$work/huge.csv"
run 0 tickets import "$work/t.csv"
run 0 tickets list
[ "$(grep -c "office" "$work/out")" -eq 2 ] || fail "import: $(cat "$work/out")"

# The log holds the ticket changes among the draws'; undo takes the newest back.
run 0 log
grep -q "ticket-import ticket 2 - -> office|810|20|150|1 2 3 4 5" "$work/out" || fail "log: $(cat "$work/out")"
run 0 undo
grep -qF "2 ticket" "$work/out" || grep -qF "1 ticket taken out" "$work/out" || fail "undo: $(cat "$work/out")"
run 0 tickets list
[ "$(grep -c "office" "$work/out")" -eq 1 ] || fail "after undo: $(cat "$work/out")"
run 0 undo
run 0 prizes show
grep -qx "no prizes are set" "$work/out" || fail "prizes after undo: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "ticket_cli: all passed"
exit $((failures > 0))
