#!/usr/bin/env bash
# Builds Kestrale's Debian package into build/package/ from the default build tree (reused when it is
# there). With --check it then unpacks the package into a scratch folder and checks what it installs.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
source scripts/build-env.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target kestrale kestrale_icon_pngs kestrale_package_docs
rm -f build/package/kestrale_*.deb
cpack --config build/CPackConfig.cmake -G DEB -B build/package >/dev/null
deb="$(ls build/package/kestrale_*.deb)"
echo "built $deb"
if [ "$check" -eq 1 ]; then
  bash tests/app/check-package.sh "$deb"
fi
