#!/usr/bin/env bash
# Whole-process time and peak memory of abspannwerk-cli, by /usr/bin/time -v: exporting every
# block of a 1000-node and a 10000-node document (and the ratio of their times), and reading
# 200,000-node documents with `layout`. Every run is held to 4 GB of address space, so that a
# build whose memory follows the picture's length fails rather than takes the machine down.
#
#   bench/whole-process.sh [BUILD_DIR]
set -uo pipefail

bench=$(cd "$(dirname "$0")" && pwd)
cli=$(realpath "${1:-build}")/cli/abspannwerk-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench/make-credits.py" 1000 "$work/n1000.rba"
"$bench/make-credits.py" 10000 "$work/n10000.rba"
"$bench/make-credits.py" 200000 "$work/n200000.rba"
"$bench/make-credits.py" --short 200000 "$work/short200000.rba"

# Prints: what, wall seconds, peak resident MB, exit status.
measure() {
    local what=$1
    shift
    (ulimit -v 4194304 && /usr/bin/time -v "$@" > /dev/null 2> "$work/time")
    local status=$?
    local seconds peak
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s }' \
        "$work/time")
    peak=$(awk -F': ' '/Maximum resident/ { printf "%.0f", $2 / 1024 }' "$work/time")
    printf '%-28s %8.2f s %8s MB   exit %s\n' "$what" "$seconds" "$peak" "$status"
    echo "$seconds" > "$work/$what.seconds"
}

measure export-1000 "$cli" export "$work/n1000.rba" -o "$work/out1000"
measure export-10000 "$cli" export "$work/n10000.rba" -o "$work/out10000"
echo "blocks: $(ls "$work/out1000" | wc -l) and $(ls "$work/out10000" | wc -l)"
printf 'export 10000 / 1000: %.1f x\n' \
    "$(echo "$(cat "$work/export-10000.seconds") / $(cat "$work/export-1000.seconds")" | bc -l)"
measure layout-200000 "$cli" layout "$work/n200000.rba"
measure layout-200000-short "$cli" layout "$work/short200000.rba"
