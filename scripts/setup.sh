#!/usr/bin/env bash
# Installs what Inkmeadow needs on Debian 12 (as root), installs the page's npm
# packages and builds everything into build/. Steps already done are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libwebkit2gtk-4.1-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libsodium-dev libsecret-1-dev libbrotli-dev libcairo2-dev libfreetype-dev libfontconfig-dev
  libcpp-httplib-dev lld
  fonts-wqy-zenhei fonts-arphic-uming fonts-noto-color-emoji fonts-symbola fonts-hanazono
  nodejs npm
  webkit2gtk-driver xvfb xauth openbox dbus dbus-x11 gnome-keyring libsecret-tools
  x11-utils xdotool wmctrl imagemagick sqlite3 python3 clang-format zip minisign
  epubcheck libreoffice-writer-nogui poppler-utils qpdf unzip default-jre-headless libxml2-utils
)

missing=()
for package in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
# Node.js may come from elsewhere than Debian; any Node 20 will do.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 20)); then
  echo "Inkmeadow needs Node.js 20 or newer (found $(node --version))" >&2
  exit 1
fi

# The lock file pins every package; reinstall only when it changed. Only the
# page's build needs them, so they install while the back-end core compiles.
npm_install=
if [[ ! -f node_modules/.package-lock.json ]] || ! cmp -s package-lock.json node_modules/.inkmeadow-lock; then
  npm ci --no-audit --no-fund &
  npm_install=$!
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# INKMEADOW_JOBS limits parallel compiles (several builds sharing one machine).
jobs=${INKMEADOW_JOBS:-$(nproc)}
if [[ -n $npm_install ]]; then
  # A failure here shows again, with its errors, in the whole build below.
  cmake --build build -j"$jobs" --target inkmeadow_core || true
  wait "$npm_install"
  cp package-lock.json node_modules/.inkmeadow-lock
fi
cmake --build build -j"$jobs"
