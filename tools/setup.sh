#!/usr/bin/env bash
# Installs the Debian packages Tapstride needs to build, test and run.
# Idempotent: prints nothing and installs nothing when everything is present.
set -euo pipefail

# The one list of packages the project depends on. Add new ones here only.
PACKAGES=(
    g++ cmake make pkg-config
    libsqlite3-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev
    nlohmann-json3-dev
    libcurl4-openssl-dev
    libnotify-dev libnotify-bin
    libcpp-httplib-dev libssl-dev openssl libpq-dev postgresql
    fonts-roboto-slab
    libgtest-dev libgmock-dev
    libbenchmark-dev
    xvfb xauth
    python3
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
