#!/usr/bin/env bash
# Builds Kestrale and redraws the screenshot gallery in docs/screenshots/: the painted design pieces
# (kestrale_gallery) and the whole window on small fixture homes (kestrale_window_gallery), offscreen,
# in both appearances and every language. Nothing outside a temporary fixture home is read or written by
# the window shots; a picture the window never came to show stops the script.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-env.sh
out=docs/screenshots
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target kestrale_gallery kestrale_window_gallery
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
build/gallery/kestrale_gallery "$out"
# The sets whose pictures docs/screenshots keeps (`kestrale_window_gallery --list` names the others).
build/gallery/kestrale_window_gallery "$out" window linux-apps unreadable words wide
# 256 colours keep a window picture under about 100 KB with no visible loss on these flat surfaces.
if command -v convert >/dev/null; then
    for png in "$out"/*.png; do convert "$png" -dither None -colors 256 "PNG8:$png"; done
fi
ls -la "$out"
