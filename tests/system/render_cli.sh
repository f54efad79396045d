#!/bin/bash
# The headless renderer's command line: what it draws, and how it refuses.
# $1: the directory of the built binaries.
set -u
render="$1/pentivo-render"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A data folder of its own, so no user's draws change what is drawn.
export XDG_DATA_HOME="$work/data"
unset DISPLAY WAYLAND_DISPLAY

passed=0
failed=0
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

is_png_640x440() {
  # PNG signature, then the IHDR width and height as big-endian words.
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] &&
    [ "$(head -c 24 "$1" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "00000280000001b8" ]
}

# expect_ok NAME ARGS...: exits 0, says nothing on stderr, writes a 640 x 440 PNG.
expect_ok() {
  local name="$1"
  shift
  local out="$work/$name.png"
  rm -f "$out"
  "$render" "$@" --out "$out" 2>"$work/err"
  local rc=$?
  if [ $rc -ne 0 ]; then
    fail "$name: exit $rc: $(cat "$work/err")"
  elif [ -s "$work/err" ]; then
    fail "$name: stderr: $(cat "$work/err")"
  elif ! is_png_640x440 "$out"; then
    fail "$name: no 640 x 440 PNG"
  else
    passed=$((passed + 1))
  fi
}

# expect_refused NAME ARGS...: exits 2 with one line on stderr and writes nothing.
expect_refused() {
  local name="$1"
  shift
  rm -f "$work/refused.png"
  "$render" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ $rc -ne 2 ]; then
    fail "$name: exit $rc, not 2"
  elif [ "$lines" -ne 1 ]; then
    fail "$name: $lines lines on stderr: $(cat "$work/err")"
  elif [ -e "$work/refused.png" ]; then
    fail "$name: wrote a picture"
  else
    passed=$((passed + 1))
  fi
}

for screen in main frequency regression conjunction overdue chart-date patterns entry-date \
  trend-date skipping random chart trend entry chance backtest draw-tests; do
  expect_ok "$screen" "$screen"
done
expect_ok frequency-span5 frequency --span 5
expect_ok conjunction-7-span2 conjunction --number 7 --span 2
expect_ok skipping-since-start skipping --number 35 --span 6
expect_ok regression-number1 regression --number=1
expect_ok chart-first chart --draw 0
expect_ok trend-draw-345 trend --draw 345 --number 17
expect_ok entry-next entry --draw 820
expect_ok entry-oldest-row entry-date --draw 612
expect_ok random-seeded random --seed 12345
expect_ok chance-whole-history chance --span 6
expect_ok chance-gaps chance --page gaps
expect_ok chance-counts chance --page counts
expect_ok backtest-most-52 backtest --rule most-52
expect_ok backtest-most-12 backtest --rule=most-12
cmp -s "$work/backtest.png" "$work/backtest-most-52.png" && fail "most-52 looks like most-12" ||
  passed=$((passed + 1))
cmp -s "$work/backtest.png" "$work/backtest-most-12.png" && passed=$((passed + 1)) ||
  fail "--rule most-12 is not the first rule"
cmp -s "$work/chance.png" "$work/chance-gaps.png" && fail "the gaps look like the counts" ||
  passed=$((passed + 1))

# A span changes the picture; the same seed gives the same picture twice.
cmp -s "$work/frequency.png" "$work/frequency-span5.png" && fail "span 5 looks like span 1" ||
  passed=$((passed + 1))
"$render" random --seed 12345 --out "$work/random-again.png" 2>/dev/null
cmp -s "$work/random-seeded.png" "$work/random-again.png" && passed=$((passed + 1)) ||
  fail "the same seed drew two different pictures"

out="$work/refused.png"
expect_refused unknown-screen bogus --out "$out"
expect_refused no-screen --out "$out"
expect_refused no-out frequency
expect_refused empty-out frequency --out=
expect_refused out-without-value frequency --out
expect_refused unknown-option frequency --colour red --out "$out"
expect_refused extra-argument frequency regression --out "$out"
expect_refused number-0 regression --number 0 --out "$out"
expect_refused number-36 regression --number 36 --out "$out"
expect_refused number-not-whole regression --number 3x --out "$out"
expect_refused number-not-taken main --number 3 --out "$out"
expect_refused span-0 frequency --span 0 --out "$out"
expect_refused span-6-on-frequency frequency --span 6 --out "$out"
expect_refused span-7-on-skipping skipping --span 7 --out "$out"
expect_refused span-7-on-chance chance --span 7 --out "$out"
expect_refused span-not-taken-by-backtest backtest --span 1 --out "$out"
expect_refused span-not-taken regression --span 2 --out "$out"
expect_refused rule-unknown backtest --rule most-13 --out "$out"
expect_refused rule-not-taken chance --rule most-12 --out "$out"
expect_refused page-unknown chance --page pairs --out "$out"
expect_refused page-not-taken backtest --page gaps --out "$out"
expect_refused draw-past-history chart --draw 820 --out "$out"
expect_refused draw-negative trend --draw -1 --out "$out"
expect_refused draw-before-latest-208 entry --draw 611 --out "$out"
expect_refused draw-past-next-draw entry-date --draw 821 --out "$out"
expect_refused draw-not-taken frequency --draw 3 --out "$out"
expect_refused seed-not-taken main --seed 1 --out "$out"
expect_refused seed-negative random --seed -1 --out "$out"
expect_refused unwritable frequency --out "$work/no/such/folder/x.png"
expect_refused dialog-without-name dialog --out "$out"
expect_refused unknown-dialog dialog NO_SUCH_DIALOG --out "$out"

# A dialog is drawn at its own size.
if "$render" dialog About --out "$work/about.png" 2>"$work/err" && [ ! -s "$work/err" ] &&
  [ "$(head -c 4 "$work/about.png" | od -An -tx1 | tr -d ' \n')" = "89504e47" ]; then
  passed=$((passed + 1))
else
  fail "dialog About: $(cat "$work/err")"
fi

# --help lists every screen and option, on stdout, and succeeds.
if help=$("$render" --help 2>/dev/null); then
  missing=""
  for word in main frequency regression conjunction overdue chart-date patterns entry-date \
    trend-date skipping random chart trend entry chance backtest dialog --number --span --draw --seed --out; do
    grep -q -- "$word" <<<"$help" || missing="$missing $word"
  done
  [ -z "$missing" ] && passed=$((passed + 1)) || fail "--help lacks:$missing"
else
  fail "--help did not exit 0"
fi

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
