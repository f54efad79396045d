#!/bin/bash
# Outputs never land on the user's data or on special files: export and render --out
# onto a backup (by name, through a symbolic link, through a hard link), a device node,
# a FIFO, a socket-free symlink and a dangling one, and a full file system (a small
# tmpfs in a private mount namespace). Each is refused with exit 2 in one line, or
# writes a new file of its own; nothing else changes. The root-only parts (mknod, the
# namespace) are skipped with a word when not root.
set -u
bin="${1:?usage: outputs.sh DIR_OF_PENTIVO}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
folder="$XDG_DATA_HOME/QX"
failures=0
fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}
refused() { # label, command...: exit 2 with one line on stderr, within 20 s
  local label="$1"
  shift
  timeout 20 "$@" >/dev/null 2>"$work/err"
  local got=$?
  [ "$got" -eq 2 ] || fail "$label" "exit $got, expected 2: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$label" "stderr is not one line: $(cat "$work/err")"
}
real="$(dirname "$0")/../data/real-5of35.csv"
"$bin/pentivo-data" import "$real" >/dev/null || fail setup "import"
"$bin/pentivo-data" export "$work/all.csv" || fail setup "export"
head -n 700 "$work/all.csv" >"$work/short.csv"
"$bin/pentivo-data" import --replace "$work/short.csv" >/dev/null || fail setup "replace"
backup="$folder/backups/$(ls "$folder/backups" | grep -E '^draws-.*\.sqlite$' | tail -1)"
[ -f "$backup" ] || fail setup "no backup"
sum=$(md5sum "$backup" "$folder/draws.sqlite")

ln -s "$backup" "$work/to-backup.png"
ln "$backup" "$work/hard-backup.png"
for tool in export render; do
  if [ "$tool" = export ]; then run=("$bin/pentivo-data" export); else run=("$bin/pentivo-render" main --out); fi
  refused "$tool onto a backup" "${run[@]}" "$backup"
  refused "$tool into backups/" "${run[@]}" "$folder/backups/new.png"
  refused "$tool into recovered/" "${run[@]}" "$folder/recovered/new.png"
  refused "$tool through a link to a backup" "${run[@]}" "$work/to-backup.png"
  refused "$tool --follow through a link to a backup" "${run[@]}" "$work/to-backup.png" --follow
  # A hard link elsewhere is a name of its own: it is replaced, the backup is not.
  timeout 20 "${run[@]}" "$work/hard-backup.png" 2>"$work/err" || fail "$tool onto a hard link" "$(cat "$work/err")"
  ln -f "$backup" "$work/hard-backup.png"
  mkfifo "$work/fifo"
  refused "$tool onto a FIFO" "${run[@]}" "$work/fifo"
  [ -p "$work/fifo" ] || fail "$tool onto a FIFO" "the FIFO was replaced"
  rm -f "$work/fifo"
  echo old >"$work/target"
  ln -sf "$work/target" "$work/link"
  refused "$tool onto a symlink" "${run[@]}" "$work/link"
  [ -L "$work/link" ] && grep -qx old "$work/target" || fail "$tool onto a symlink" "it was written"
  timeout 20 "${run[@]}" "$work/link" --follow 2>"$work/err" || fail "$tool --follow" "$(cat "$work/err")"
  [ -L "$work/link" ] && ! grep -qx old "$work/target" || fail "$tool --follow" "the link's file was not written"
  ln -sf "$work/nowhere" "$work/dangling"
  refused "$tool onto a dangling symlink" "${run[@]}" "$work/dangling"
  [ -L "$work/dangling" ] && [ ! -e "$work/nowhere" ] || fail "$tool onto a dangling symlink" "it was written"
done
[ "$sum" = "$(md5sum "$backup" "$folder/draws.sqlite")" ] || fail unchanged "the backup or the store changed"
# A render that could not write still let the lock go at once.
"$bin/pentivo-data" undo >/dev/null 2>"$work/err" || fail lock "undo after the refusals: $(cat "$work/err")"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP (device node, full disk): needs root for mknod and a mount namespace"
elif ! unshare -m true 2>/dev/null; then
  echo "SKIP (full disk): unshare -m is refused here"
else
  mknod "$work/device" c 1 3
  refused "export onto a device" "$bin/pentivo-data" export "$work/device"
  refused "render onto a device" "$bin/pentivo-render" main --out "$work/device"
  [ -c "$work/device" ] || fail device "the device node was replaced"
  mkdir "$work/full"
  export bin work
  unshare -m bash -c '
    mount -t tmpfs -o size=12k tmpfs "$work/full" || exit 3
    head -c 8192 /dev/zero >"$work/full/filler"
    "$bin/pentivo-data" export "$work/full/x.csv" 2>"$work/full-export"; echo $? >"$work/full-codes"
    "$bin/pentivo-render" main --out "$work/full/x.png" 2>"$work/full-render"; echo $? >>"$work/full-codes"
    ls -A "$work/full" >"$work/full-left"' || fail "full disk" "the namespace could not be set up"
  [ "$(tr '\n' ' ' <"$work/full-codes")" = "2 2 " ] || fail "full disk" "exit codes $(cat "$work/full-codes")"
  grep -q "No space left on device" "$work/full-export" || fail "full disk" "export: $(cat "$work/full-export")"
  grep -q "No space left on device" "$work/full-render" || fail "full disk" "render: $(cat "$work/full-render")"
  [ "$(cat "$work/full-left")" = filler ] || fail "full disk" "left behind: $(cat "$work/full-left")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all output checks passed"
