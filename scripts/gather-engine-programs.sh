#!/usr/bin/env bash
# Gathers every program the engine's tests load, with the CPU it was loaded for, into the list the
# differential test runs (tests/quarel/engine-paths/programs.txt). Run it after adding or changing
# engine tests, and commit what it changed. Takes the build folder (default build/test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/test"}
list="$root/tests/quarel/engine-paths/programs.txt"

cmake --build "$build" --target test_engine
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
WB_ENGINE_PROGRAMS="$records" "$build/tests/quarel/engine/test_engine" --gtest_brief=1 >/dev/null
{
    echo "# The programs the engine's tests load, each after a line \"@ <CPU code>\"; made by"
    echo "# scripts/gather-engine-programs.sh, not by hand."
    find "$records" -type f | LC_ALL=C sort | xargs cat
} >"$list"
echo "$(grep -c '^@ ' "$list") programs in $list"
