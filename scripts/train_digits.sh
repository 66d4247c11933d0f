#!/usr/bin/env bash
# Trains the digit classifier the picture reader loads, into resources/vision/digits.yml.gz. The fonts
# come from scripts/deps.sh; the same seed gives the same model. Extra argument: samples per digit and font.
# With --check first, trains nothing and prints the accuracy of the model there now, on fonts never
# trained on too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${BUILD_DIR:-$root/build}
cmake --build "$dir" --target train_digits -j"${MURVEL_JOBS:-4}"
if [ "${1:-}" = --check ]; then
  shift
  exec "$dir/tests/vision/train_digits" --check "$root/resources/vision/digits.yml.gz" "$@"
fi
"$dir/tests/vision/train_digits" "$root/resources/vision/digits.yml.gz" "$@"
