#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages (only what is missing), then
# configures and builds a Release build in build/. Used by run.sh and test.sh.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSALINE_BUILD_DIR:-$here/build}

packages=(
    cmake ninja-build g++ pkg-config dpkg-dev desktop-file-utils lintian appstream
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libcups2-dev zlib1g-dev libharfbuzz-dev
    # Read Aloud: Qt's text-to-speech and its two engines; its CMake package needs Qt's QML
    # integration headers, which qt6-speech-dev does not bring.
    qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
    # The game served to phones: Qt's HTTP server, whose CMake package needs Qt's WebSockets.
    qt6-httpserver-dev qt6-websockets-dev
    fonts-dejavu-core fonts-wqy-microhei
    xvfb xauth openbox
    poppler-utils qpdf python3-reportlab
    # The house rules' check (scripts/check_rules.py).
    python3 clang-format
    cups printer-driver-cups-pdf
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these packages are missing and sudo is not available: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
