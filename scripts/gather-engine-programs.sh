#!/usr/bin/env bash
# Gathers every program the engine's tests load, with the CPU it was loaded for, into the list the
# differential test runs (test_engine_paths). CTest runs it before that test and writes the list
# into the build tree (tests/quarel/engine-paths/CMakeLists.txt), so a new engine test's programs
# are run both ways with no further step. Takes the engine's test program and the list to write
# (defaults: those of build/test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
engineTests=${1:-"$root/build/test/tests/quarel/engine/test_engine"}
list=${2:-"$root/build/test/tests/quarel/engine-paths/programs.txt"}

records=$(mktemp -d)
partial="$list.partial.$$"
trap 'rm -rf "$records" "$partial"' EXIT
# The list is written whatever the engine's tests end with: each of them reports its own failure
# under its own name, and the differential test still runs on what was gathered (and refuses an
# empty list).
status=0
WB_ENGINE_PROGRAMS="$records" "$engineTests" --gtest_brief=1 >/dev/null || status=$?
if [ "$status" -ne 0 ]; then
    echo "the engine's tests ended with status $status; the programs they loaded are gathered all the same" >&2
fi
# Written whole and then moved, so a reader never sees half a list.
{
    echo "# The programs the engine's tests load, each after a line \"@ <CPU code>\"; made by"
    echo "# scripts/gather-engine-programs.sh, not by hand."
    find "$records" -type f | LC_ALL=C sort | xargs -r cat
} >"$partial"
mv "$partial" "$list"
echo "$(grep -c '^@ ' "$list") programs in $list"
