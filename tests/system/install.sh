#!/bin/bash
# Installs the build into a temporary prefix as `cmake --install` does for a user and
# checks what lands there: the programs (each answers --version), the desktop entry
# and the AppStream metadata (both clean for their validators), and the icon in every
# size of the hicolor theme, each exactly that size.
#
#   install.sh DIR_OF_PENTIVO   (a folder inside the build folder)
set -u

dir="${1:?usage: install.sh DIR_OF_PENTIVO}"
build=$(cd "$dir" && pwd)
while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
[ -f "$build/CMakeCache.txt" ] || { echo "FAIL: no build folder above $dir"; exit 1; }
for tool in desktop-file-validate appstreamcli identify; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

for program in pentivo pentivo-render pentivo-data $([ -x "$dir/pentivo-report" ] && echo pentivo-report); do
  [ -x "$prefix/bin/$program" ] || { fail "bin/$program is not installed"; continue; }
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version 2>&1) ||
    fail "$program --version ended with $?"
  [[ "$out" == "$program ("*") "[0-9]* ]] || fail "$program --version said \"$out\""
done

# A program built later joins the install with its target.
for program in pentivo-report; do
  if [ -x "$dir/$program" ] && [ ! -x "$prefix/bin/$program" ]; then
    fail "bin/$program is built but not installed"
  fi
done

desktop="$prefix/share/applications/pentivo.desktop"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate found the problems above"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts \"$exec_name\", which is not installed"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "share/applications/pentivo.desktop is not installed"
  icon_name=pentivo
fi

for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
  [ -f "$png" ] || { fail "no $size x $size icon named $icon_name"; continue; }
  got=$(identify -format '%wx%h' "$png" 2>&1)
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
if [ -f "${metainfo[0]}" ]; then
  appstreamcli validate --no-net "${metainfo[@]}" || fail "appstreamcli validate found the problems above"
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree found the problems above"
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  grep -q "<release version=\"$version\"" "${metainfo[0]}" ||
    fail "the metadata does not name release $version"
else
  fail "no AppStream metadata in share/metainfo"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed: installed into a temporary prefix, both validators clean"
