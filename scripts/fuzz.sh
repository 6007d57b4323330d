#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (build/fuzz) and runs them on their corpora.
#
#   scripts/fuzz.sh                         every target in turn, about 300 s in all (what CI runs)
#   scripts/fuzz.sh -t SECONDS              every target in turn, about SECONDS in all
#   scripts/fuzz.sh NAME... [-- OPTION...]  the named targets with libFuzzer's options, e.g.
#                                           scripts/fuzz.sh awl -- -runs=10000000
#
# Each target starts from its seeds (fuzz/NAME/corpus, never written) and the inputs earlier
# runs kept (build/fuzz/corpus/NAME); a crash, leak or broken check is written to
# build/fuzz/findings/NAME/ and fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

total=300
names=()
options=()
while [ $# -gt 0 ]; do
    case "$1" in
    -t) total=$2; shift 2 ;;
    --) shift; options=("$@"); break ;;
    *) names+=("$1"); shift ;;
    esac
done
if [ ${#names[@]} -eq 0 ]; then
    for list in "$root"/fuzz/*/CMakeLists.txt; do
        names+=("$(basename "$(dirname "$list")")")
    done
fi

build="$root/build/fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DWB_FUZZ=ON -DWB_BUILD_TESTS=OFF -DWB_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
targets=()
for name in "${names[@]}"; do
    targets+=("fuzz-$name")
done
cmake --build "$build" --target "${targets[@]}"

# Every target gets an equal share of the time, unless options were given.
if [ ${#options[@]} -eq 0 ]; then
    options=(-max_total_time=$((total / ${#names[@]})))
fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for name in "${names[@]}"; do
    corpus="$build/corpus/$name"
    findings="$build/findings/$name"
    mkdir -p "$corpus" "$findings"
    dict=()
    [ -e "$root/fuzz/$name/fuzz.dict" ] && dict=(-dict="$root/fuzz/$name/fuzz.dict")
    echo "== fuzz-$name ${options[*]}"
    # An input that runs for half a minute is a hang: a finding like a crash.
    "$build/fuzz/$name/fuzz-$name" -artifact_prefix="$findings/" -timeout=30 -print_final_stats=1 \
        "${dict[@]}" "${options[@]}" "$corpus" "$root/fuzz/$name/corpus"
done
