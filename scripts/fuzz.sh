#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (build/fuzz) and runs them on their corpora.
#
#   scripts/fuzz.sh                          every target in turn, about 300 s in all (what CI runs)
#   scripts/fuzz.sh -t SECONDS               every target in turn, about SECONDS in all
#   scripts/fuzz.sh FOLDER... [-- OPTION...] the targets of those folders with libFuzzer's options,
#                                            e.g. scripts/fuzz.sh awl -- -runs=10000000
#
# A target starts from its seeds (fuzz/FOLDER/corpus, never written) and what earlier runs kept
# (build/fuzz/corpus/FOLDER), with its dictionary fuzz/FOLDER/FOLDER.dict where there is one. A
# crash, leak, hang or broken check is written to build/fuzz/findings/FOLDER/ and fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev llvm

total=300
folders=()
options=()
while [ $# -gt 0 ]; do
    case "$1" in
    -t) total=$2; shift 2 ;;
    --) shift; options=("$@"); break ;;
    *) folders+=("${1%/}"); shift ;;
    esac
done
if [ ${#folders[@]} -eq 0 ]; then
    for corpus in "$root"/fuzz/*/corpus; do
        folders+=("$(basename "$(dirname "$corpus")")")
    done
fi

build="$root/build/fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DWB_BUILD_FUZZ=ON -DWB_SANITIZE=OFF -DWB_BUILD_TESTS=OFF -DWB_BUILD_BENCH=OFF -DWB_S7_PEER=OFF \
    "${launcher[@]}" >/dev/null
targets=()
for folder in "${folders[@]}"; do
    targets+=("fuzz_${folder//-/_}")
done
cmake --build "$build" --target "${targets[@]}"

# Every target gets an equal share of the time, unless options were given.
if [ ${#options[@]} -eq 0 ]; then
    options=(-max_total_time=$((total / ${#folders[@]})))
fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for folder in "${folders[@]}"; do
    target="fuzz_${folder//-/_}"
    corpus="$build/corpus/$folder"
    findings="$build/findings/$folder"
    mkdir -p "$corpus" "$findings"
    dict=()
    [ -e "$root/fuzz/$folder/$folder.dict" ] && dict=(-dict="$root/fuzz/$folder/$folder.dict")
    echo "== $target ${options[*]}"
    # An input that runs for half a minute is a hang: a finding like a crash.
    "$build/fuzz/$target" -artifact_prefix="$findings/" -timeout=30 -print_final_stats=1 \
        "${dict[@]}" "${options[@]}" "$corpus" "$root/fuzz/$folder/corpus"
done
