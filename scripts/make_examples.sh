#!/usr/bin/env bash
# Remakes the shipped example puzzles: for each size three puzzles of every level it reaches, from fixed
# seeds, so the same generator always makes the same files. Usage: make_examples.sh [MURVEL] [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
murvel=${1:-$root/build/src/cli/murvel}
dir=${2:-$root/examples}
mkdir -p "$dir"
rm -f "$dir"/murx_*.murv
for size in 6x6 8x8 9x9 10x10 12x10 15x15; do
  for level in 1 2 3 4 5; do
    # Seeds 1, 2, 3 and on: a seed whose tries end without the level is passed over, and a level that
    # no seed up to 30 reaches is left out for that size.
    made=0
    for seed in $(seq 1 30); do
      if "$murvel" generate --size "$size" --level "$level" --seed "$seed" -o "$dir" 2>/dev/null; then
        made=$((made + 1))
      fi
      [ "$made" -eq 3 ] && break
    done
  done
done
