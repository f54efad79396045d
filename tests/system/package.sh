#!/bin/bash
# Packs the build as scripts/package does (cpack -G DEB) and checks the package as
# Debian would: lintian finds no error, it holds the programs, the desktop entry, the
# icons (every size and the scalable one), the AppStream metadata, the copyright file
# and the changelog, and each program unpacked from it answers --version. The
# metadata's screenshots are the renderer's pictures of today's screens.
#
#   package.sh DIR_OF_PENTIVO   (a folder inside the build folder)
set -u

dir="${1:?usage: package.sh DIR_OF_PENTIVO}"
build=$(cd "$dir" && pwd)
while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done
[ -f "$build/CMakeCache.txt" ] || { echo "FAIL: no build folder above $dir"; exit 1; }
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$work/out/pentivo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb")"; ls "$work/out"; exit 1; }

lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
if grep -q '^E: ' "$work/lintian.log"; then
  grep '^E: ' "$work/lintian.log"
  fail "lintian found the errors above"
fi

dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb -x failed"; exit 1; }
for program in pentivo pentivo-render pentivo-data pentivo-report; do
  exe="$work/root/usr/bin/$program"
  [ -x "$exe" ] || { fail "the package has no usr/bin/$program"; continue; }
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --version 2>&1) || fail "$program --version ended with $?"
  [ "$out" = "$program (Veltora 'Pentivo' Lottery Analyzer) $version" ] ||
    fail "$program --version said \"$out\""
done
for file in share/applications/pentivo.desktop share/icons/hicolor/scalable/apps/pentivo.svg \
  share/metainfo/org.veltora.pentivo.metainfo.xml share/doc/pentivo/copyright \
  share/doc/pentivo/changelog.gz; do
  [ -s "$work/root/usr/$file" ] || fail "the package has no usr/$file"
done
for size in 16 24 32 48 64 128 256; do
  [ -s "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/pentivo.png" ] ||
    fail "the package has no $size x $size icon"
done
grep -q '^Keywords=.*lottery' "$work/root/usr/share/applications/pentivo.desktop" 2>/dev/null ||
  fail "the desktop entry has no Keywords"
zcat "$work/root/usr/share/doc/pentivo/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^pentivo ($version)" ||
  fail "the changelog's first entry is not version $version"

# Every screenshot the metadata names is published from docs/ and is what the renderer
# draws of that screen today.
metainfo="$work/root/usr/share/metainfo/org.veltora.pentivo.metainfo.xml"
shots=$(sed -n 's|.*<image[^>]*>[^<]*/screenshots/\([a-z-]*\)\.png</image>.*|\1|p' "$metainfo" 2>/dev/null)
[ -n "$shots" ] || fail "the metadata names no screenshot"
# Drawn on the delivered history: a store the user running the tests keeps in their own
# data folder must not make the pictures differ.
mkdir -p "$work/home"
for shot in $shots; do
  HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" "$dir/pentivo-render" "$shot" --out "$work/$shot.png" >/dev/null 2>&1 || { fail "pentivo-render $shot failed"; continue; }
  cmp -s "$work/$shot.png" "$source/docs/$shot.png" ||
    fail "docs/$shot.png is not what pentivo-render $shot draws (pentivo-render $shot --out docs/$shot.png)"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed: $(basename "$deb"), lintian without errors, every program answers --version"
