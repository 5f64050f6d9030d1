#!/usr/bin/env bash
# `abspannwerk-cli render` against a Python/Pillow script that draws the same pieces of the
# `layout` trace with the same font files at the same places into a picture of the same size
# and saves it as PNG; both whole processes, side by side in one hyperfine run.
#
#   bench/compare-render.sh [BUILD_DIR] [NODES] [OTHER_CLI]
#
# BUILD_DIR defaults to build, NODES to 200. OTHER_CLI, another build's abspannwerk-cli (say,
# one from before a change), joins the run under the name "other".
set -euo pipefail

bench=$(cd "$(dirname "$0")" && pwd)
cli=$(realpath "${1:-build}")/cli/abspannwerk-cli
nodes=${2:-200}
other=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench/make-credits.py" "$nodes" "$work/credits.rba"
"$cli" layout "$work/credits.rba" > "$work/layout.json"
# Finding the font files is set-up, not drawing: it is done once, outside the measurement.
/usr/bin/python3 "$bench/pil-render.py" --write-font-map "$work/layout.json" "$work/fonts.json"

commands=(-n cli "$cli render $work/credits.rba -o $work/cli.png"
          -n pil "/usr/bin/python3 $bench/pil-render.py $work/layout.json $work/fonts.json $work/pil.png")
if [ -n "$other" ]; then
    commands+=(-n other "$other render $work/credits.rba -o $work/other.png")
fi
hyperfine -N --warmup 5 --runs 50 "${commands[@]}"
file "$work/cli.png" "$work/pil.png"
