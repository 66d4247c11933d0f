#!/usr/bin/env bash
# Installs a built murvelmate package on this machine with apt, checks that it works from the installed
# place alone, and removes it again, checking that nothing of it is left. Needs root or sudo.
# Usage: scripts/package_test.sh build-package/murvelmate_VERSION_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
build=$(dirname "$deb")
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
scratch=$(mktemp -d)
aside=$build.aside
fail() { echo "package test: $*" >&2; exit 1; }
cleanup() {
  [ -d "$aside" ] && mv "$aside" "$build"
  if dpkg-query -W -f='${Status}' murvelmate 2>/dev/null | grep -q "ok installed"; then
    "${sudo_cmd[@]}" apt-get purge -y -qq murvelmate >/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

if dpkg-query -W -f='${Status}' murvelmate 2>/dev/null | grep -q "ok installed"; then
  # Someone's own install is not ours to replace and remove.
  trap - EXIT
  rm -rf "$scratch"
  echo "package test: skipped, murvelmate is already installed here"
  exit 0
fi
# xdg-mime outside a desktop session asks the shared MIME database through mimetype (libfile-mimeinfo-perl).
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xdg-utils libfile-mimeinfo-perl >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
mapfile -t files < <(dpkg -L murvelmate | while read -r f; do [ -f "$f" ] && echo "$f"; done)
echo "installed ${#files[@]} files, $(dpkg-query -W -f='${Installed-Size}' murvelmate) KiB"

# Everything below runs with the package's build tree moved away.
mv "$build" "$aside"
cd "$scratch"
[ "$(command -v murvelmate)" = /usr/bin/murvelmate ] || fail "murvelmate is not /usr/bin/murvelmate"
murvelmate --version | tee version.txt
grep -qx "murvelmate [0-9.]*" version.txt || fail "murvelmate --version printed no version"
murvel --help >help.txt || fail "murvel --help failed"
head -3 help.txt
murvelmate --help >mhelp.txt || fail "murvelmate --help failed"
grep -qx "Handleiding: /usr/share/murvelmate/help.html" mhelp.txt || fail "murvelmate finds no help page: $(grep Handleiding mhelp.txt)"
[ -f /usr/share/murvelmate/help.html ] || fail "no help page in /usr/share/murvelmate"
# The programs carry no path of the source or the build tree.
for f in /usr/bin/murvelmate /usr/bin/murvel; do
  ! grep -aq -e "$root" -e "$build" "$f" || fail "$f names $root or $build"
done
man -w murvelmate >/dev/null && man -w murvel >/dev/null || fail "manual pages missing"
cp "$root/tests/data/solvable_6x6.murv" x.murv
type=$(xdg-mime query filetype x.murv)
echo "xdg-mime query filetype x.murv: $type"
[ "$type" = application/x-murvel-puzzle ] || fail "x.murv is $type"
# murvel itself loads no Qt; its pictures come from murvel-extra, found beside it in /usr/lib/murvelmate.
! ldd /usr/bin/murvel | grep -qi qt || fail "murvel links Qt: $(ldd /usr/bin/murvel | grep -i qt)"
murvel export --format png -o x.png x.murv || fail "murvel export --format png failed"
[ "$(head -c 4 x.png | tail -c 3)" = PNG ] || fail "x.png is no PNG"
cp x.murv murx_record
[ "$(xdg-mime query filetype murx_record)" = application/x-murvel-puzzle ] || fail "the murx tag is not recognised"
printf 'murvel is a puzzle\n' >notes.txt
[ "$(xdg-mime query filetype notes.txt)" = text/plain ] || fail "text starting with murv taken for a puzzle"
cd /
mv "$aside" "$build"

"${sudo_cmd[@]}" apt-get purge -y -qq murvelmate >/dev/null
for f in "${files[@]}"; do
  [ ! -e "$f" ] || fail "$f is left after removal"
done
[ ! -e /usr/share/mime/application/x-murvel-puzzle.xml ] || fail "the MIME database still has the type"
grep -q x-murvel-puzzle /usr/share/mime/globs2 && fail "the MIME globs still name the type"
echo "package test: passed"
