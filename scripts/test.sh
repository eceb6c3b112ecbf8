#!/usr/bin/env bash
# Builds the play set with AddressSanitizer, UBSan and LeakSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DPLAYPARK_SANITIZE=ON >/dev/null
jobs="${PLAYPARK_JOBS:-$(nproc)}"
cmake --build build/asan -j"$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The library check first: a broken clip library fails fast with its message.
./build/asan/playpark --check-library
cd build/asan
ctest --output-on-failure -j"$jobs" --timeout 300
