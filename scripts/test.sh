#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test; then the timing-sensitive tests
# in an optimized build, whether or not a test failed before, and says how each pass ended. The
# status is a failure when either pass failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWB_SANITIZE=ON \
      -DWB_BUILD_TESTS=ON -DWB_BUILD_BENCH=ON -DWB_BUILD_FUZZ=OFF -DWB_S7_PEER=ON >/dev/null
if ! cmake --build "$build"; then
    echo "test.sh: the build in $build failed, so no test ran" >&2
    exit 1
fi
tests=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") || tests=$?
optimized=0
"$root/scripts/test-optimized.sh" || optimized=$?

if [ $tests -eq 0 ]; then
    echo "test.sh: every test passed in the sanitizer build ($build)"
else
    # Named here again: ctest's own list stands above the optimized pass's output.
    failed="$build/Testing/Temporary/LastTestsFailed.log"
    echo "test.sh: tests failed in the sanitizer build ($build):" >&2
    if [ -s "$failed" ]; then
        sed 's/^[0-9]*:/  /' "$failed" >&2
    else
        echo "  (ctest names them above its summary)" >&2
    fi
    peer="$build/s7peer"
    if [ ! -e "$peer/node_modules/node-snap7/build/Release/node_snap7.node" ]; then
        echo "test.sh: the S7 link tests need the npm registry: configuring the build fetches and builds" >&2
        echo "  node-snap7, the S7 server they talk to, into $peer; npm could not, so they fail" >&2
        echo "  (npm's log: $peer/npm-install.log)" >&2
    fi
fi
if [ $optimized -eq 0 ]; then
    echo "test.sh: the optimized pass ($root/build/release) passed"
else
    echo "test.sh: the optimized pass ($root/build/release) failed (status $optimized): see its output above" >&2
fi
[ $tests -eq 0 ] && [ $optimized -eq 0 ]
