#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer in its own
# build folder and runs the complete test suite there. Leak reports are suppressed only for
# the caches Qt and fontconfig keep for the whole process (scripts/lsan.supp).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ABSPANNWERK_SANITIZE_BUILD:-$root/build-sanitize}

# Also for the build: test discovery runs the test programs.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DABSPANNWERK_SANITIZE=ON -DABSPANNWERK_BENCH=OFF
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure
