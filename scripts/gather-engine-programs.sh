#!/usr/bin/env bash
# Gathers every program the engine's tests load, with the CPU it was loaded for, into the list the
# differential test runs (test_engine_paths). The build runs it whenever the engine's tests are
# built again and writes the list into the build tree (tests/quarel/engine-paths/CMakeLists.txt),
# so a new engine test's programs are run both ways with no further step. Takes the engine's test
# program and the list to write (defaults: those of build/test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
engineTests=${1:-"$root/build/test/tests/quarel/engine/test_engine"}
list=${2:-"$root/build/test/tests/quarel/engine-paths/programs.txt"}

records=$(mktemp -d)
partial="$list.partial.$$"
trap 'rm -rf "$records" "$partial"' EXIT
# The engine's tests in as many shards as there are cores, each recording into a folder of its own.
# The list is written whatever the tests end with: each of them reports its own failure under its
# own name, and the differential test still runs on what was gathered (and refuses an empty list).
shards=$(nproc)
pids=()
for ((shard = 0; shard < shards; ++shard)); do
    mkdir "$records/$shard"
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard WB_ENGINE_PROGRAMS="$records/$shard" \
        "$engineTests" --gtest_brief=1 >/dev/null &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=$?
done
if [ "$status" -ne 0 ]; then
    echo "the engine's tests ended with status $status; the programs they loaded are gathered all the same" >&2
fi
# Each program once, in the order of its file's name (made from its text), whichever shard loaded
# it; written whole and then moved, so a reader never sees half a list.
{
    echo "# The programs the engine's tests load, each after a line \"@ <CPU code>\"; made by"
    echo "# scripts/gather-engine-programs.sh, not by hand."
    find "$records" -type f -printf '%f %p\n' | LC_ALL=C sort -u -k1,1 | cut -d' ' -f2 | xargs -r cat
} >"$partial"
mv "$partial" "$list"
echo "$(grep -c '^@ ' "$list") programs in $list"
