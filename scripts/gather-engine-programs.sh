#!/usr/bin/env bash
# Gathers every program the engine's tests load, with the CPU it was loaded for, into the list the
# differential test runs (test_engine_paths). The build runs it whenever the engine's tests are
# built again and writes the list into the build tree (tests/quarel/engine-paths/CMakeLists.txt),
# so a new engine test's programs are run both ways with no further step. Takes the engine's test
# program, the list to write (defaults: those of build/test) and the seconds the tests may take
# (default 1500, the limit CTest gives every test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
engineTests=${1:-"$root/build/test/tests/quarel/engine/test_engine"}
list=${2:-"$root/build/test/tests/quarel/engine-paths/programs.txt"}
limit=${3:-1500}

records=$(mktemp -d)
logs=$(mktemp -d)
partial="$list.partial.$$"
trap 'rm -rf "$records" "$logs" "$partial"' EXIT

# The output of the shard's tests that did not pass: each failed test from its start to its end,
# and the test that had started and never ended (a hang, a crash), up to the log's end.
unfinished() {
    awk '
        /^\[ RUN      \] / { test = substr($0, 14); block = $0; next }
        test != "" {
            block = block "\n" $0
            if (index($0, "[       OK ] " test) == 1 || index($0, "[  SKIPPED ] " test) == 1) {
                test = ""
            } else if (index($0, "[  FAILED  ] " test) == 1) {
                print block
                test = ""
            }
        }
        END { if (test != "") print block }
    ' "$1"
}

# What the shard's log tells of its end: the tests above, or its last lines when it names none
# (a program that did not start, say).
report() {
    local told
    told=$(unfinished "$1")
    if [ -n "$told" ]; then
        echo "$told"
    else
        tail -n 20 "$1"
    fi
}

# The engine's tests in as many shards as there are cores, each recording into a folder of its own
# and keeping its output, each stopped once the limit has passed. The list is written whatever the
# tests end with: each of them reports its own failure under its own name, and the differential
# test still runs on what was gathered (and refuses an empty list). Tests that hang leave no list:
# the build stops here and names them rather than waiting without a word.
shards=$(nproc)
pids=()
for ((shard = 0; shard < shards; ++shard)); do
    mkdir "$records/$shard"
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard WB_ENGINE_PROGRAMS="$records/$shard" \
        timeout --kill-after=30 "$limit" "$engineTests" >"$logs/$shard" 2>&1 &
    pids+=($!)
done
hung=0
for ((shard = 0; shard < shards; ++shard)); do
    status=0
    wait "${pids[$shard]}" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        hung=1
        echo "the engine's tests (shard $shard of $shards) did not end within $limit s; the test that had not ended:" >&2
        report "$logs/$shard" >&2
    elif [ "$status" -ne 0 ]; then
        echo "the engine's tests (shard $shard of $shards) ended with status $status; the tests that did not pass:" >&2
        report "$logs/$shard" >&2
    fi
done
if [ "$hung" -ne 0 ]; then
    echo "no list of the engine's programs was written" >&2
    exit 1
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
