#!/usr/bin/env bash
# Starts murvelmate on a virtual display, optionally with a puzzle file, and saves its window as a PNG.
# Usage: scripts/screenshot.sh [OUT.png] [PUZZLE]   (default OUT: screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-screenshot.png}")
shift || true
dir=${BUILD_DIR:-$root/build}
program="$dir/src/app/murvelmate"
if [ ! -x "$program" ]; then
  "$root/scripts/deps.sh"
  BUILD_DIR=$dir "$root/scripts/build.sh" -DMURVEL_BENCH=OFF >/dev/null
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
# The program grabs its own window after a short delay, saves it and quits.
export MURVEL_SCREENSHOT=$out
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
else
  QT_QPA_PLATFORM=offscreen "$program" "$@"
fi
echo "$out"
