#!/usr/bin/env bash
# Builds the Debian package from a clean build with Debian's hardening flags and checks it with lintian:
# BUILD_DIR (default build-package/) holds the build, OUT_DIR (default BUILD_DIR) gets
# murvelmate_VERSION-1_amd64.deb. With --test it then installs the package on this machine, checks it
# and removes it again (scripts/package_test.sh; needs root or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${BUILD_DIR:-$root/build-package}
out=${OUT_DIR:-$dir}
"$root/scripts/deps.sh"
rm -rf "$dir"
mkdir -p "$out"
out=$(cd "$out" && pwd)
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
fi
# The flags Debian builds its own packages with, every hardening feature on (-D_FORTIFY_SOURCE=2,
# -fstack-protector-strong, -Wl,-z,relro, -Wl,-z,now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$dir" "${gen[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DMURVEL_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DCPACK_OUTPUT_FILE_PREFIX="$out" >/dev/null
# Only what the package holds; the tests are built and run by scripts/test.sh.
cmake --build "$dir" -j"$(nproc)" --target murvelmate murvel murvel-extra man_pages
(cd "$dir" && cpack -G DEB)
deb=$(ls "$out"/murvelmate_*_amd64.deb)
echo "$deb"
if [ "${1:-}" = --test ]; then
  # No error and no warning; a remark that does not apply is overridden, with its reason, in
  # cmake/debian/lintian-overrides.
  lintian --fail-on error,warning --display-level ">=warning" "$deb"
  echo "lintian: clean"
  "$root/scripts/package_test.sh" "$deb"
fi
