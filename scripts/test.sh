#!/usr/bin/env bash
# Sets up, builds and runs every test headless. Extra arguments go to cmake (used for the sanitizer pass).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
dir=${BUILD_DIR:-$root/build}
BUILD_DIR=$dir "$root/scripts/build.sh" -DMURVEL_WERROR=ON "$@"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# The leak check at exit walks each thread's dynamic TLS; a library loaded at run time leaves a block there
# that GCC 12's runtime misreads (the tracer dies of SIGSEGV). Not intercepting __tls_get_addr avoids it,
# and leaks are still found.
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
ctest --test-dir "$dir" --output-on-failure -j"${MURVEL_JOBS:-$(nproc)}"
