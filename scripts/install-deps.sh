#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need.
# Skips the work when everything is present; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ make
  libsdl2-dev libx11-dev python3-glad libglm-dev libstb-dev libimgui-dev fonts-dejavu-core
  libbox2d-dev libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libspdlog-dev libfmt-dev libcpp-httplib-dev
  default-jdk-headless xvfb xauth libgl1-mesa-dri libegl-mesa0 libgles-dev sox pngquant
  python3 clang-format desktop-file-utils appstream
  libfontconfig-dev dpkg-dev lintian gettext
)

# `make fuzz` asks for clang and its libFuzzer runtime as well (--fuzz); the
# test suite uses them when present and a mutation loop otherwise.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
