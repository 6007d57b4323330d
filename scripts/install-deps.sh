#!/usr/bin/env bash
# Installs the Debian packages the workbench needs; quick when everything is there.
set -euo pipefail

# Installed without recommends, so every package the build and the tests run is named: make
# builds the S7 test peer where npm cannot fetch its prebuilt binary, git lists the tree for
# the layers check, imagemagick takes a picture of the screen when a two-program test fails.
packages=(
    cmake ninja-build g++ make pkg-config git
    qt6-base-dev libxcb1-dev libasound2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xclip socat xdotool x11-utils imagemagick
    tshark
    fonts-dejavu-core fonts-liberation2
    python3
)
packages+=("$@")
# Node and npm build and run the S7 test peer; a machine may bring its own Node, whose npm
# conflicts with Debian's package of it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
        echo "Installing them takes root: run this as root, or install sudo and give this user its rights." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# tshark asks whether to let ordinary users capture; the tests only read files.
echo "wireshark-common wireshark-common/install-setuid boolean false" | "${sudo[@]}" debconf-set-selections
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
