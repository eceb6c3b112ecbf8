#!/usr/bin/env bash
# Builds the play set (Release) and opens it in a window. Extra arguments go to playpark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target playpark
exec ./build/release/playpark "$@"
