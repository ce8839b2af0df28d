#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev libqt6test6 qt6-qpa-plugins
  libwmf-dev libuemf-dev
  qt6-image-formats-plugins qt6-svg-dev libheif-dev libjxl-dev libraw-dev liblcms2-dev libjpeg-dev libwebp-dev
  libheif-examples libjxl-tools
  libffmpegthumbnailer-dev libavformat-dev libtag1-dev ffmpeg ffmpegthumbnailer
  fonts-liberation fonts-dejavu-core fontconfig fonts-urw-base35
  libbenchmark-dev
  xvfb xauth xdotool desktop-file-utils
  qt6-wayland weston
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

as_root=()
if [[ $(id -u) != 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
