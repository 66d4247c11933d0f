#!/usr/bin/env bash
# Builds the Debian package from a clean build: build-package/murvelmate_VERSION_amd64.deb.
# With --test it then installs the package on this machine, checks it and removes it again
# (scripts/package_test.sh; needs root or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${BUILD_DIR:-$root/build-package}
"$root/scripts/deps.sh"
rm -rf "$dir"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
cmake -S "$root" -B "$dir" "${gen[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DMURVEL_BENCH=OFF >/dev/null
# Only what the package holds; the tests are built and run by scripts/test.sh.
cmake --build "$dir" -j"$(nproc)" --target murvelmate murvel man_pages
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/murvelmate_*_amd64.deb)
echo "$deb"
if [ "${1:-}" = --test ]; then
  "$root/scripts/package_test.sh" "$deb"
fi
