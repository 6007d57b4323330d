#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test; then the timing-sensitive tests
# in an optimized build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWB_SANITIZE=ON \
      -DWB_BUILD_TESTS=ON -DWB_BUILD_BENCH=ON -DWB_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
"$root/scripts/test-optimized.sh"
