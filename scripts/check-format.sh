#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format 14 writes it with the project's .clang-format.
# Hand-aligned tables stand between "// clang-format off" and "// clang-format on".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" clang-format-14
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
echo "formatting: all files as clang-format writes them"
