#!/usr/bin/env bash
# Builds the libFuzzer targets (credits reader, Unicode credits reader, font reader, JSON import,
# game database) with clang, AddressSanitizer and UndefinedBehaviorSanitizer in their own build
# folder, and gives each a short fuzz run over its seed corpus. Usage: scripts/fuzz-run.sh [seconds per target]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ABSPANNWERK_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-10}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DABSPANNWERK_FUZZ=ON -DABSPANNWERK_BENCH=OFF \
    -DABSPANNWERK_FUZZ_SECONDS="$seconds"
cmake --build "$build" -j2 --target fuzz_credits_reader fuzz_unicode_reader fuzz_font_reader \
    fuzz_json_import fuzz_game_database
ctest --test-dir "$build" -R '^fuzz_run_' --output-on-failure
