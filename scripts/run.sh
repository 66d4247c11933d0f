#!/usr/bin/env bash
# Sets up, builds and starts murvelmate. Arguments go to the program (a puzzle file, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
BUILD_DIR=${BUILD_DIR:-$root/build} "$root/scripts/build.sh" -DMURVEL_BENCH=OFF >/dev/null
exec "${BUILD_DIR:-$root/build}/src/app/murvelmate" "$@"
