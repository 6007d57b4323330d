#!/usr/bin/env bash
# Gathers every program the engine's tests load, with the CPU it was loaded for, into the list the
# differential test runs (tests/quarel/engine-paths/programs.txt). Run it after adding or changing
# engine tests, and commit what it changed. Takes the build folder (default build/test).
# With --check it changes nothing and fails when the committed list is not current (a test runs
# it so).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
build=${1:-"$root/build/test"}
committed="$root/tests/quarel/engine-paths/programs.txt"
list=$committed
[ $check -eq 1 ] && list=$(mktemp)

[ $check -eq 1 ] || cmake --build "$build" --target test_engine
records=$(mktemp -d)
trap 'rm -rf "$records"; [ $check -eq 0 ] || rm -f "$list"' EXIT
WB_ENGINE_PROGRAMS="$records" "$build/tests/quarel/engine/test_engine" --gtest_brief=1 >/dev/null
{
    echo "# The programs the engine's tests load, each after a line \"@ <CPU code>\"; made by"
    echo "# scripts/gather-engine-programs.sh, not by hand."
    find "$records" -type f | LC_ALL=C sort | xargs cat
} >"$list"
if [ $check -eq 1 ]; then
    if ! cmp -s "$list" "$committed"; then
        echo "The engine's tests load other programs than $committed lists:"
        diff "$committed" "$list" | head -n 20
        echo "Run scripts/gather-engine-programs.sh and commit the list."
        exit 1
    fi
    exit 0
fi
echo "$(grep -c '^@ ' "$list") programs in $list"
