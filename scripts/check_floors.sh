#!/usr/bin/env bash
# Keeps the layers apart: a file of src/windows includes only its own room and the rooms below it, and the
# Qt-free libraries include neither Qt nor the windows. Prints each offending line; exits 1 when there is one.
# Usage: check_floors.sh [SOURCE_ROOT]   (default: the src folder beside this script)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

# Rooms of the window layer, top floor first.
floors=(shell form print board common)
# Libraries that know no window: and what they may not include (an extended regular expression).
qt_free=(model files lang vision)
forbidden_in_qt_free='#include[[:space:]]*[<"](Q[A-Za-z]*|windows/)'
# Libraries below the windows that may use Qt.
below_windows=(records)

floor_of() {
  local i
  for i in "${!floors[@]}"; do [[ ${floors[$i]} == "$1" ]] && { echo "$i"; return; }; done
  echo -1
}

bad=0
for room in "${floors[@]}"; do
  [[ -d $src/windows/$room ]] || continue
  mine=$(floor_of "$room")
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*"windows\/([a-z_]+)\/.*/\1/' <<<"$text")
    theirs=$(floor_of "$target")
    if ((theirs < 0 || theirs < mine)); then
      echo "$file:$line: $room includes $target above it: $text"
      bad=1
    fi
  done < <(grep -rnE '#include[[:space:]]*"windows/' "$src/windows/$room" || true)
done
# A file straight under src/windows stands in no room.
while read -r file; do
  echo "$file: in no room of src/windows"
  bad=1
done < <(find "$src/windows" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \))
# Libraries whose files may not include what the pattern matches: each offending line is printed.
forbid() {  # pattern, what it is called, library...
  local pattern=$1 what=$2 lib hit
  shift 2
  for lib in "$@"; do
    [[ -d $src/$lib ]] || continue
    while IFS= read -r hit; do
      echo "$hit: src/$lib includes $what"
      bad=1
    done < <(grep -rnE "$pattern" "$src/$lib" || true)
  done
}
forbid "$forbidden_in_qt_free" "Qt or a window" "${qt_free[@]}"
forbid '#include[[:space:]]*"windows/' "a window" "${below_windows[@]}"
exit $bad
