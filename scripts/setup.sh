#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages. Safe to run again.
set -euo pipefail
PKGS=(
  build-essential clang cmake ninja-build ccache pkg-config mold python3
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6svg6 qt6-qpa-plugins
  qt6-webengine-dev
  libgl1-mesa-dev libxkbcommon-dev
  libsqlite3-dev libpq-dev postgresql-15
  libxml2-dev libxml2-utils libxmlsec1-dev xmlsec1 libssl-dev openssl
  libcurl4-openssl-dev libzint-dev libqrencode-dev libzip-dev libxlsxwriter-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils zbar-tools xvfb x11-apps x11-utils imagemagick cups-client unzip
  fonts-liberation fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  adwaita-icon-theme
)
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
