#!/usr/bin/env bash
# scripts/screenshot.sh: its arguments are never mistaken for each other and it never writes over a file
# that is not a PNG picture. Needs BUILD_DIR with the built program.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
script="$root/scripts/screenshot.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/data/solvable_6x6.murv" "$work/puzzle.murv"
cp "$work/puzzle.murv" "$work/keep.murv"
printf 'not a picture' >"$work/notes.png"
passed=0
failed=0
check() {  # name, expected status, command...
  local name=$1 want=$2
  shift 2
  "$@" >"$work/out.txt" 2>&1
  local got=$?
  if [ "$got" = "$want" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name: status $got, expected $want"
    cat "$work/out.txt"
  fi
}
unchanged() {  # name, file, original
  if cmp -s "$2" "$3"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1: $2 changed"; fi
}
is_png() {
  [ "$(head -c 8 "$2" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] && passed=$((passed + 1)) ||
    { failed=$((failed + 1)); echo "FAIL $1: $2 is no PNG"; }
}
cd "$work" || exit 1
# The order of the old interface (output first) is refused, so a puzzle is never taken for the output.
check "output then puzzle" 64 "$script" shot.png puzzle.murv
check "two puzzles" 64 "$script" puzzle.murv keep.murv
check "a picture as the puzzle" 64 "$script" shot.png
check "-o without a name" 64 "$script" -o
check "output not named .png" 64 "$script" -o puzzle.murv keep.murv
check "output names a puzzle renamed .png" 1 "$script" -o notes.png puzzle.murv
unchanged "puzzle after refusals" puzzle.murv keep.murv
[ "$(cat notes.png)" = "not a picture" ] && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAIL notes.png changed"; }
[ ! -e shot.png ] && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAIL shot.png written"; }
# A real picture, then the same name again: an existing PNG is replaced.
check "a picture of a puzzle" 0 "$script" -o shot.png puzzle.murv
is_png "first picture" shot.png
check "the picture again" 0 "$script" -o shot.png puzzle.murv
is_png "second picture" shot.png
unchanged "puzzle after pictures" puzzle.murv keep.murv
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
