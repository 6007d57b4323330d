#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format 14 writes it with the project's
# .clang-format. Hand-aligned tables stand between "// clang-format off" and "// clang-format on".
# In a checkout the files are those git tracks; a copy (a `git archive` unpacked, on a machine
# without git or inside another repository) is walked, less hidden folders and build trees.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
"$root/scripts/install-deps.sh" clang-format-14
cd "$root"

cpp_files() {
    if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
        git ls-files -z '*.cpp' '*.h'
        return
    fi
    # A build tree is a folder that holds a CMakeCache.txt; build/ holds several.
    local prune=(-name '.?*' -o -name node_modules -o -path ./build)
    local cache
    while IFS= read -r -d '' cache; do
        prune+=(-o -path "$(dirname "$cache")")
    done < <(find . -name '.?*' -prune -o -name CMakeCache.txt -print0)
    find . -mindepth 1 \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}

mapfile -d '' files < <(cpp_files)
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format.sh: no C++ file found in $root" >&2
    exit 1
fi
printf '%s\0' "${files[@]}" | xargs -0 clang-format-14 --dry-run --Werror
echo "formatting: all ${#files[@]} C++ files as clang-format writes them"
