#!/bin/bash
# Every program answers --version with its name and the version of CMake's project(),
# on stdout, with 0 and without a display (command_line.sh covers the rest of the
# program's command line).
#
#   version.sh DIR_OF_PENTIVO
set -u
dir="${1:?usage: version.sh DIR_OF_PENTIVO}"
build=$(cd "$dir" && pwd)
while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in $build/CMakeCache.txt"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# program, arguments...: prints the one version line and ends with 0.
expect_version() {
  local program=$1
  shift
  "$dir/$program" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  local want="$program (Veltora 'Pentivo' Lottery Analyzer) $version"
  [ "$status" -eq 0 ] || fail "$program $*: ended with $status"
  [ "$(cat "$work/out")" = "$want" ] || fail "$program $*: said \"$(cat "$work/out")\", not \"$want\""
  [ -s "$work/err" ] && fail "$program $*: wrote on stderr: $(cat "$work/err")"
}

expect_version pentivo --version
expect_version pentivo-render --version
expect_version pentivo-data --version
[ -x "$dir/pentivo-report" ] && expect_version pentivo-report --version

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed: version $version"
