#!/usr/bin/env bash
# Starts murvelmate on a virtual display, optionally with a puzzle file, and saves its window as a PNG.
# Usage: scripts/screenshot.sh [-o OUT.png] [PUZZLE]   (default OUT: screenshot.png)
# SCREENSHOT_SCREEN sets the virtual screen's size (default 1280x1024); a larger zoom needs a larger one.
# OUT must end in .png and is never written over unless it already holds a PNG picture.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: scripts/screenshot.sh [-o OUT.png] [PUZZLE]" >&2; exit 64; }
out=screenshot.png
puzzle=()
while (($#)); do
  case $1 in
    -o) (($# >= 2)) || usage; out=$2; shift 2 ;;
    -h | --help) echo "usage: scripts/screenshot.sh [-o OUT.png] [PUZZLE]"; exit 0 ;;
    --) shift; break ;;
    -*) usage ;;
    *) ((${#puzzle[@]} == 0)) || usage; puzzle=("$1"); shift ;;
  esac
done
if (($#)); then
  ((${#puzzle[@]} == 0 && $# == 1)) || usage
  puzzle=("$1")
fi
case $out in
  *.png) ;;
  *) echo "screenshot.sh: $out: the picture's name must end in .png" >&2; exit 64 ;;
esac
if ((${#puzzle[@]})) && [[ ${puzzle[0]} == *.png ]]; then
  echo "screenshot.sh: ${puzzle[0]} is a picture, not a puzzle; name the output with -o" >&2
  exit 64
fi
out=$(realpath -m -- "$out")
# Whatever is there already must be a PNG picture: a puzzle or anything else is never replaced.
if [ -e "$out" ] || [ -L "$out" ]; then
  if [ ! -f "$out" ] || [ "$(head -c 8 -- "$out" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "screenshot.sh: $out exists and is not a PNG picture; not written over" >&2
    exit 1
  fi
fi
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
  xvfb-run -a -s "-screen 0 ${SCREENSHOT_SCREEN:-1280x1024}x24" "$program" "${puzzle[@]}"
else
  QT_QPA_PLATFORM=offscreen "$program" "${puzzle[@]}"
fi
echo "$out"
