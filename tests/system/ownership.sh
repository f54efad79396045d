#!/bin/bash
# A command run as root in a folder another user owns (sudo in the user's own data
# folder, or an export into the user's folder) leaves every file and folder it makes to
# that user, so the user's own later imports and undos work; a backups/ folder left to root is named, with its owner and
# the command that gives it back. Needs root (chown, setpriv); skipped otherwise.
set -u
bin="${1:?usage: ownership.sh DIR_OF_PENTIVO}"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to act as two users"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
user=4243
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/QX"
chown -R "$user:$user" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
as_user() { setpriv --reuid="$user" --regid="$user" --clear-groups "$@"; }
failures=0
fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}
real="$(dirname "$0")/../data/real-5of35.csv"
cp "$real" "$work/real.csv" && chmod 644 "$work/real.csv"
head -n 700 "$real" >"$work/short.csv" && chmod 644 "$work/short.csv"
as_user "$bin/pentivo-data" import "$work/short.csv" >/dev/null 2>"$work/err" || fail setup "$(cat "$work/err")"
# As root, twice, so backups/ and a backup are made by root.
"$bin/pentivo-data" import "$work/real.csv" >/dev/null 2>"$work/err" || fail root "import: $(cat "$work/err")"
"$bin/pentivo-data" undo >/dev/null 2>"$work/err" || fail root "undo: $(cat "$work/err")"
foreign=$(find "$XDG_DATA_HOME" ! -user "$user" -printf '%p %u\n')
[ -z "$foreign" ] || fail root "left to another owner: $foreign"
# An export by root into the user's own folder is the user's file too.
mkdir -m 755 "$work/mine" && chown "$user:$user" "$work/mine"
"$bin/pentivo-data" export "$work/mine/draws.csv" 2>"$work/err" || fail root "export: $(cat "$work/err")"
[ "$(stat -c %u "$work/mine/draws.csv" 2>/dev/null)" = "$user" ] ||
  fail root "the export into the user's folder is owned by $(stat -c %U "$work/mine/draws.csv" 2>&1)"
as_user "$bin/pentivo-data" import "$work/real.csv" >/dev/null 2>"$work/err" || fail user "import after root: $(cat "$work/err")"
as_user "$bin/pentivo-data" undo >/dev/null 2>"$work/err" || fail user "undo after root: $(cat "$work/err")"

# A backups/ folder that root took (an older build did so) is named with what to run.
chown root:root "$XDG_DATA_HOME/QX/backups"
chmod 755 "$XDG_DATA_HOME/QX/backups"
if as_user "$bin/pentivo-data" import "$work/real.csv" >/dev/null 2>"$work/err"; then
  fail foreign "the import ran without a backup"
fi
grep -q "backups belongs to root, so no backup can be made in it; nothing was changed (give it back with: sudo chown -R" "$work/err" ||
  fail foreign "message: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail foreign "not one line"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all ownership checks passed"
