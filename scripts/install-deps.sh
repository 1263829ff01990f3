#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillet need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev libchm-dev libexpat1-dev
  libhunspell-dev hunspell-en-us
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  poppler-utils
  libqcustomplot-dev libzip-dev libfreexl-dev libxlsxwriter-dev antiword
  file dpkg-dev desktop-file-utils appstream shared-mime-info python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
