#!/bin/bash
# The headless report: what it writes, and how it refuses a folder it cannot use.
# $1: the directory of the built binaries.
set -u
report="$1/pentivo-report"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# A data folder of its own, so no user's draws change the figures.
export XDG_DATA_HOME="$work/data"
unset DISPLAY WAYLAND_DISPLAY

passed=0
failed=0
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}
check() {  # check WHAT COMMAND...: passes when the command succeeds
  local what="$1"
  shift
  if "$@"; then passed=$((passed + 1)); else fail "$what"; fi
}

out="$work/report"
if ! "$report" --out "$out" 2>"$work/err"; then
  fail "report: exit $?: $(cat "$work/err")"
elif [ -s "$work/err" ]; then
  fail "report: stderr: $(cat "$work/err")"
else
  passed=$((passed + 1))
fi

# Each CSV: its header, then one row per item.
expect_csv() {  # expect_csv FILE HEADER ROWS
  local file="$out/$1"
  if [ "$(head -1 "$file")" != "$2" ]; then
    fail "$1: header '$(head -1 "$file")'"
  elif [ "$(($(wc -l <"$file") - 1))" -ne "$3" ]; then
    fail "$1: $(($(wc -l <"$file") - 1)) rows, not $3"
  else
    passed=$((passed + 1))
  fi
}
expect_csv chance.csv "span,draws,number,count,expected,low,high,outside,ratio_low,ratio_high" 210
expect_csv summary.csv "span,draws,chi2,chi2_corrected,df,p,outside,expected_outside,spread,p_spread,min_detectable_ratio,p_any_span,pairs_chi2,p_pairs" 6
expect_csv pairs.csv "span,number,with,count,expected,p,p_holm" 3570
expect_csv gaps.csv "number,gap,p_at_least,p_largest" 35
expect_csv backtest.csv "rule,draws,mean,expected,sd,z,p,p_holm,band,inside" 12
expect_csv draw_tests.csv "test,draws,observed,expected,variance,z,p,p_holm" 9
expect_csv changepoint.csv "number,statistic,p" 35
expect_csv tickets.csv "id,first_draw,draws,price,played,spent,won,expected,best_match" 0
expect_csv luck.csv "played,spent,won,expected,band_low,band_high,percentile" 1

# Every float carries at least six significant digits.
short=$(cat "$out"/*.csv | tr ',' '\n' | grep -E '^-?[0-9]*\.[0-9]*$' |
  awk '{ d = $0; gsub(/[-.]/, "", d); sub(/^0+/, "", d); if (length(d) < 6 && d != "") print $0 }' |
  head -3)
check "floats with fewer than six digits: $short" test -z "$short"

# The delivered history's figures.
check "summary of the 208 draws" grep -q '^1,208,31\.47115385,35\.66730769,34,0\.3898882535,2,1\.285105576,26,' "$out/summary.csv"
check "most-52" grep -q '^most-52,612,0\.7745098039,0\.7142857143,.*,0\.04467197.*,0$' "$out/backtest.csv"
check "number 8 outside" grep -q '^1,208,8,41,29\.71428571,20,40,1,' "$out/chance.csv"
check "gap of 29" grep -q '^29,22,0\.03366438' "$out/gaps.csv"
check "rules in order" test "$(cut -d, -f1 "$out/backtest.csv" | tr '\n' ' ')" = \
  "rule most-12 most-24 most-52 most-104 most-208 least-12 least-24 least-52 least-104 least-208 longest-gap overdue-rating "

# The page: every picture it shows is a 640 x 440 PNG beside it, nothing is fetched,
# and it says how to read it.
pictures=$(grep -o 'img src="[^"]*"' "$out/index.html" | sed 's/img src="//; s/"$//')
count=0
for p in $pictures; do
  count=$((count + 1))
  if [ "$(head -c 24 "$out/$p" | tail -c 8 | od -An -tx1 | tr -d ' \n')" != "00000280000001b8" ]; then
    fail "picture $p is not a 640 x 440 PNG"
  fi
done
for screen in main frequency regression conjunction overdue chart-date patterns entry-date \
  trend-date skipping random chart trend entry chance backtest tickets draw-tests; do
  grep -q "img src=\"$screen.png\"" "$out/index.html" || fail "the page lacks $screen.png"
done
check "21 pictures ($count)" test "$count" -eq 21
check "How to read this" grep -q '<h2>How to read this</h2>' "$out/index.html"
check "self-contained" bash -c "! grep -Eq '(src|href)=\"(https?:)?//' '$out/index.html'"

# An unusable folder: one line on stderr, exit 2, nothing else written.
expect_refused() {  # expect_refused NAME DIR
  "$report" --out "$2" 2>"$work/err" >/dev/null
  local rc=$?
  if [ $rc -ne 2 ]; then
    fail "$1: exit $rc"
  elif [ "$(wc -l <"$work/err")" -ne 1 ]; then
    fail "$1: stderr '$(cat "$work/err")'"
  else
    passed=$((passed + 1))
  fi
}
touch "$work/a-file"
expect_refused "a file" "$work/a-file"
expect_refused "below a file" "$work/a-file/report"
mkdir "$work/locked"
chmod a-w "$work/locked"
if [ "$(id -u)" -ne 0 ]; then
  expect_refused "a read-only folder" "$work/locked"
  expect_refused "below a read-only folder" "$work/locked/report"
fi
"$report" 2>"$work/err"
check "no --out: exit 2" test $? -eq 2
"$report" --out "$work/x" --bogus 2>"$work/err"
check "unknown option: exit 2" test $? -eq 2
check "--help" bash -c "'$report' --help | grep -q -- '--out DIR'"

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
