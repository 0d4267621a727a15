#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Safe to run again: it only
# calls apt-get when something is missing, and says nothing when everything is there.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build ccache pkg-config python3 clang libclang-rt-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libmpfr-dev libpcre2-dev libicu-dev
  libimgui-dev libglfw3-dev libgl-dev libx11-dev libxrandr-dev librsvg2-dev libcairo2-dev libfontconfig-dev libstb-dev libpng-dev xvfb xauth xdotool tesseract-ocr tesseract-ocr-script-latn locales
  fonts-dejavu-core fonts-dejavu-extra units wordnet python3-mpmath
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A locale whose decimal separator is a comma: the tests check that number text never follows
# the process locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: making the de_DE.UTF-8 locale"
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
