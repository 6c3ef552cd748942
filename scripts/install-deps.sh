#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tool need.
# Idempotent: asks apt only for what is not installed yet.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtdeclarative5-dev-tools
    qttools5-dev qttools5-dev-tools libqt5svg5-dev
    qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
    qml-module-qtquick-window2 qml-module-qtgraphicaleffects qml-module-qt-labs-platform
    qml-module-qtquick-shapes qml-module-qtquick-dialogs qml-module-qttest
    libssl-dev openssl libarchive-dev libboost-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-lato fonts-noto-cjk
    xvfb xauth openbox
    xorriso libxml2-utils grub-common mtools dosfstools tar gzip coreutils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or with sudo) to install them." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
