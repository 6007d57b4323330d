#!/usr/bin/env bash
# Builds the workbench and starts Quarel and Morvane side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DWB_BUILD_TESTS=OFF -DWB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target quarel morvane

# Both programs keep config.cfg in the folder they start in.
work="${WORKBENCH_DIR:-$HOME/.local/share/plc-workbench}"
mkdir -p "$work/examples"
# Our example program, its data block and configuration, ready for "Load Program..." with "All".
cp -n "$root"/examples/conveyor.* "$work/examples/" 2>/dev/null || true
cd "$work"
echo "Quarel: Program > Load Program..., tick All, choose examples/conveyor.awl, then PLC > RUN."
"$build/quarel/quarel" &
quarel=$!
"$build/morvane/morvane" &
morvane=$!
wait "$quarel" "$morvane"
