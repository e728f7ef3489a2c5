#!/usr/bin/env bash
# Checks a built Kestrale .deb without installing it on this machine: unpacks it into a scratch root,
# looks for every file it must install, validates the desktop entry and the AppStream metadata, runs
# lintian, checks that its dependencies came from the binary, and starts the program through the
# entry's Exec line.
set -euo pipefail
deb="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

id=org.kestrale.Kestrale
entry="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
fail() { echo "package check: $*" >&2; exit 1; }

expected=("$root/usr/bin/kestrale" "$entry" "$metainfo" "$root/usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -s "$file" ] || fail "missing ${file#"$root"}"
done
for size in 16 48 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "${png#"$root"} is not a $size-pixel PNG"
done

desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
# Debian's own checks of the package: any error fails; the warnings are printed for the reader.
lintian --fail-on error --info "$deb"
# The program carries the Material Icons symbol font built in: the copyright file names it and its licence.
copyright="$root/usr/share/doc/kestrale/copyright"
grep -q "Material Icons" "$copyright" && grep -qx "License: Apache-2.0" "$copyright" \
  || fail "the copyright file does not name the built-in Material Icons font and its licence"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the metadata does not launch $id.desktop"

# The shared libraries come from dpkg-shlibdeps, so they carry versions the hand-written list lacks.
depends="$(dpkg-deb -f "$deb" Depends)"
grep -Eq 'libqt6widgets6 \(>= [^)]+\)' <<<"$depends" || fail "Depends was not made from the binary: $depends"
# The newest release in the metadata is the package's version.
version="$(dpkg-deb -f "$deb" Version)"
newest="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, the package is $version"
# ...and the changelog's newest entry too.
logged="$(zcat "$root/usr/share/doc/kestrale/changelog.gz" | sed -n '1s/^kestrale (\([^)]*\)).*/\1/p')"
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the package is $version"

# Start what the entry's Exec line starts (with no files to open, its field codes expand to nothing),
# found on PATH as the menu would find it.
exec_line="$(sed -n 's/^Exec=//p' "$entry" | head -n 1)"
read -r -a command <<<"$exec_line"
args=()
for word in "${command[@]}"; do
  case "$word" in %[fFuUdDnNvmick]) ;; *) args+=("$word") ;; esac
done
export PATH="$root/usr/bin:$PATH"
[ "$(command -v "${args[0]}")" = "$root/usr/bin/kestrale" ] || fail "Exec=$exec_line does not start the packaged program"
bash "$here/start-and-quit.sh" "${args[@]}"
echo "package check passed: $(basename "$deb")"
