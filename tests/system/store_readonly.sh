#!/bin/bash
# The user's draws in a folder that cannot be written (a read-only bind mount in a
# private mount namespace) or that another user owns (run as a third user): the
# reading commands and the renderer work on the stored draws and change nothing, the
# writing ones refuse in one line saying why. Needs root (mount namespace, chown,
# setpriv); skipped otherwise.
set -u
bin="${1:?usage: store_readonly.sh DIR_OF_PENTIVO}"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for a mount namespace and other users"; exit 77; }
unshare -m true 2>/dev/null || { echo "SKIP: unshare -m is refused here"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
folder="$XDG_DATA_HOME/QX"
failures=0
fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}
real="$(dirname "$0")/../data/real-5of35.csv"
"$bin/pentivo-data" import "$real" >/dev/null || fail setup "the import failed"
"$bin/pentivo-data" export "$work/stored.csv" || fail setup "the export failed"
"$bin/pentivo-render" frequency --out "$work/stored.png" || fail setup "the render failed"
mkdir -m 777 "$work/out"
snapshot() { (cd "$folder" && find . -printf '%p %s %T@ %u\n' | sort && cat draws.sqlite | md5sum); }
before=$(snapshot)

# Every check of one place, run as `as` (a command prefix) inside `wrap`.
checks() { # label, writing-refusal text
  local label="$1" why="$2"
  $run "$bin/pentivo-data" export "$work/out/$label.csv" 2>"$work/err" || fail "$label" "export: $(cat "$work/err")"
  cmp -s "$work/stored.csv" "$work/out/$label.csv" || fail "$label" "the export is not the stored history"
  $run "$bin/pentivo-data" log --last 1 >"$work/out/log" 2>"$work/err" || fail "$label" "log: $(cat "$work/err")"
  grep -q " import " "$work/out/log" || fail "$label" "log: $(cat "$work/out/log")"
  $run "$bin/pentivo-data" backups 2>"$work/err" >/dev/null || fail "$label" "backups: $(cat "$work/err")"
  $run "$bin/pentivo-data" import --dry-run "$real" >/dev/null 2>"$work/err" || fail "$label" "dry run: $(cat "$work/err")"
  if $run "$bin/pentivo-data" undo 2>"$work/err"; then fail "$label" "undo ran"; fi
  grep -q "$why" "$work/err" || fail "$label" "undo's refusal: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$label" "the refusal is not one line"
  $run "$bin/pentivo-render" frequency --out "$work/out/$label.png" 2>"$work/err" || fail "$label" "render: $(cat "$work/err")"
  cmp -s "$work/stored.png" "$work/out/$label.png" || fail "$label" "the renderer did not show the stored draws"
}

export -f checks fail
export bin real work folder
run=""
unshare -m bash -c '
  mount --bind "$folder" "$folder" && mount -o remount,bind,ro "$folder" || exit 3
  failures=0
  checks read-only "read-only file system"
  exit $failures' || fail read-only "$? failure(s) in the read-only folder"

chown -R 65534:65534 "$folder"
chmod -R go+rX "$XDG_DATA_HOME"
mkdir -p -m 700 "$work/run2" && chown 4242:4242 "$work/run2"
XDG_RUNTIME_DIR="$work/run2" run="setpriv --reuid=4242 --regid=4242 --clear-groups" \
  bash -c 'failures=0; checks foreign "belongs to"; exit $failures' ||
  fail foreign "$? failure(s) in a folder of another user"
chown -R 0:0 "$folder"
[ "$before" = "$(snapshot)" ] || fail unchanged "the data folder changed: $before / $(snapshot)"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all read-only checks passed"
