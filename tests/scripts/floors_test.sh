#!/usr/bin/env bash
# scripts/check_floors.sh passes on the tree and fails on each planted breach of the floors.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/scripts/check_floors.sh"
fails=0
"$check" "$root/src" || { echo "FAIL: the tree itself breaks the floors"; fails=1; }

# file to plant, line to put in it, expected status
cases=(
  "windows/board/x.cpp|#include \"windows/form/main_window.h\"|1"
  "windows/common/x.h|#include \"windows/shell/shell_window.h\"|1"
  "windows/print/x.cpp|#include \"windows/print/print_page.h\"|0"
  "windows/shell/x.cpp|#include \"windows/board/canvas.h\"|0"
  "windows/x.cpp|#include \"windows/board/canvas.h\"|1"
  "model/x.cpp|#include <QString>|1"
  "files/x.h|#include \"windows/common/file_names.h\"|1"
  "lang/x.cpp|#include <vector>|0"
  "vision/x.cpp|#include <QImage>|1"
  "records/x.cpp|#include \"windows/board/looks.h\"|1"
  "records/x.cpp|#include <QSqlDatabase>|0"
)
for case in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$case"
  work=$(mktemp -d)
  mkdir -p "$work/windows"/{shell,form,print,board,common} "$work"/{model,files,lang,vision,records}
  mkdir -p "$(dirname "$work/$file")"
  printf '%s\n' "$line" >"$work/$file"
  "$check" "$work" >/dev/null
  got=$?
  rm -rf "$work"
  if [[ $got != "$want" ]]; then
    echo "FAIL: $file with '$line' gave $got, expected $want"
    fails=1
  fi
done
exit $fails
