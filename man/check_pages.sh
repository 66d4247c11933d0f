#!/usr/bin/env bash
# Renders each manual page given with man --warnings; any remark of groff or man fails the check.
# Usage: check_pages.sh PAGE...
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
render() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null; }

# A checker that cannot see warnings would pass anything: it must catch a row read as a request.
printf '.TH T 1\n.SH NAME\nt \\- t\n.nf\n.....2\n.fi\n' >"$scratch/bad.1"
if [ -z "$(render "$scratch/bad.1")" ]; then
  echo "man --warnings reports nothing on a known fault; is man-db installed?"
  exit 1
fi
status=0
for page in "$@"; do
  out=$(render "$page")
  if [ -n "$out" ]; then
    echo "$page:"
    echo "$out"
    status=1
  else
    echo "$page: clean"
  fi
done
exit $status
