#!/usr/bin/env bash
# Installs what the build needs, builds Kestrale and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/build-env.sh
# The benchmark programs are built (not run) with the same build, so they never stop compiling.
cmake --preset default -DKESTRALE_BUILD_BENCH=ON
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(test_jobs)"
