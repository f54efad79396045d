#!/bin/bash
# pentivo-data wheel: a wheel found and printed with its figures, the same tickets
# checked back with --verify, a ticket taken away found out, and bad requests refused
# with one line and exit 2.
set -uo pipefail
bin="$1"
data_tool="$bin/pentivo-data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

pool=3,5,8,11,14,17,20,23,26,29,32,35
"$data_tool" wheel --pool $pool --guarantee 3/3 --seconds 0.5 --seed 4 >"$work/out" 2>"$work/err" ||
  fail "wheel: exit $?: $(cat "$work/err")"
cp "$work/out" "$work/first"
last=$(tail -1 "$work/out")
read -r word size lower_word lower pc_word pc pp_word pp pr_word pr <<<"$last"
[ "$word $lower_word $pc_word $pp_word $pr_word" = "tickets lower p_condition p_prize p_random" ] ||
  fail "last line: $last"
[ "$lower" = 27 ] || fail "lower bound $lower, not 27"
# 3 in a pool of 12: 67837 of 324632 draws; the wheel wins exactly then.
[ "$pc" = 0.208966 ] && [ "$pp" = 0.208966 ] || fail "figures $pc $pp"
head -n -1 "$work/out" >"$work/tickets"
[ "$(wc -l <"$work/tickets")" = "$size" ] || fail "ticket lines differ from $size"
grep -vqE '^([0-9]+ ){4}[0-9]+$' "$work/tickets" && fail "a ticket line is not five numbers"

"$data_tool" wheel --pool $pool --guarantee 3/3 --verify "$work/tickets" >"$work/v" 2>&1
[ $? = 0 ] && [ "$(cat "$work/v")" = holds ] || fail "verify: $(cat "$work/v")"
sed 1d "$work/tickets" >"$work/fewer"
"$data_tool" wheel --pool $pool --guarantee 3/3 --verify "$work/fewer" >"$work/v" 2>&1
[ $? = 1 ] && grep -qE '^[0-9]+ [0-9]+ [0-9]+$' "$work/v" || fail "verify of fewer: $(cat "$work/v")"

# The same request again is answered from the kept wheel; a longer search keeps the
# better one, never a larger one.
"$data_tool" wheel --pool $pool --guarantee 3/3 >"$work/again" 2>&1
cmp -s "$work/again" "$work/first" || fail "the kept wheel differs: $(head -3 "$work/again")"
[ -f "$XDG_DATA_HOME/QX/wheels.sqlite" ] || fail "no wheels.sqlite in the data folder"
"$data_tool" wheel --pool $pool --guarantee 3/3 --seconds 0.3 --seed 9 >"$work/longer" 2>&1
longer=$(tail -1 "$work/longer" | cut -d' ' -f2)
[ "$longer" -le "$size" ] || fail "a longer search gave $longer tickets, more than $size"

printf '1 2 3 4\n' >"$work/short"
refuse() { # expected text, arguments...
  local want="$1"
  shift
  "$data_tool" wheel "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ $got = 2 ] || fail "$*: exit $got"
  grep -qF -- "$want" "$work/err" || fail "$*: stderr lacks '$want': $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$*: stderr is not one line"
}
refuse "36, which is not a number 1 to 35" --pool 1,2,3,4,5,36 --guarantee 3/3
refuse "holds 5 twice" --pool 1,2,3,4,5,5,6 --guarantee 3/3
refuse "needs at least 6" --pool 1,2,3,4,5 --guarantee 3/3
refuse "cannot be given" --pool 1,2,3,4,5,6 --guarantee 4/3
refuse "cannot be given" --pool 1,2,3,4,5,6 --guarantee 1/3
refuse "written T/M" --pool 1,2,3,4,5,6 --guarantee 3
refuse "needs --guarantee" --pool 1,2,3,4,5,6
refuse "line 1: a ticket is five different numbers" --pool 1,2,3,4,5,6 --guarantee 2/2 --verify "$work/short"
refuse "unknown option" --pool 1,2,3,4,5,6 --guarantee 2/2 --fast yes
[ $failures = 0 ] && echo "wheel command: all passed"
exit $((failures > 0))
