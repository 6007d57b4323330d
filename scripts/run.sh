#!/usr/bin/env bash
# Builds the workbench and starts Quarel and Morvane side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DWB_BUILD_TESTS=OFF -DWB_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target quarel morvane

# Each program keeps its own config.cfg in the folder it starts in, so each gets a folder.
work="${WORKBENCH_DIR:-$HOME/.local/share/plc-workbench}"
mkdir -p "$work/quarel/examples" "$work/morvane/examples"
# Our examples: a program with its data block and configuration, and a scene.
cp -n "$root"/examples/*.awl "$root"/examples/*.db1 "$root"/examples/*.cfg "$work/quarel/examples/" 2>/dev/null || true
cp -n "$root"/examples/*.sim "$work/morvane/examples/" 2>/dev/null || true
echo "Quarel: Program > Load Program..., tick All, choose examples/conveyor.awl, then PLC > RUN."
(cd "$work/quarel" && exec "$build/quarel/quarel") &
quarel=$!
(cd "$work/morvane" && exec "$build/morvane/morvane") &
morvane=$!
wait "$quarel" "$morvane"
