#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libcli11-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqt6sql6-sqlite
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-ml-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev fonts-dejavu-core
  fonts-liberation2 fontconfig libfontconfig-dev
  # The faces the realistic test pictures are drawn in: print of many kinds, and hands.
  fonts-freefont-ttf fonts-urw-base35 fonts-texgyre fonts-roboto-unhinted fonts-open-sans fonts-lato
  fonts-crosextra-carlito fonts-linuxlibertine fonts-cantarell fonts-sil-andika fonts-hack fonts-inconsolata
  fonts-oldstandard fonts-comfortaa fonts-quicksand fonts-sil-gentium fonts-croscore
  fonts-comic-neue fonts-humor-sans fonts-fantasque-sans fonts-dancingscript
  poppler-utils
  xvfb xauth
  desktop-file-utils appstream shared-mime-info
  man-db lintian dpkg-dev
)
# --fuzz: also clang with its sanitizer and libFuzzer runtimes, for the fuzz targets.
[[ ${1:-} == --fuzz ]] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
