#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on a Debian 12 machine (as root), builds, then either
# runs the main job ("run") or the whole test suite ("test").
#
#   tools/setup.sh run    build and start the main job
#   tools/setup.sh test   build and pass every test with CTest
#
# BUILD_DIR (default: build) and extra CMake options (CMAKE_ARGS) may be set
# in the environment, for example CMAKE_ARGS=-DRV_SANITIZE=ON.
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqscintilla2-qt6-dev libgl-dev
  libsqlite3-dev mdbtools mdbtools-dev libedit-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dbus libdbus-1-dev xvfb xauth xdotool at-spi2-core python3-pyatspi x11-apps imagemagick
  gettext shared-mime-info appstream dpkg-dev
  desktop-file-utils libxml2-utils xdg-utils libfile-mimeinfo-perl man-db bash-completion file
  lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
  run)
    # The editor on the sample plug-in; it starts rivelin-host when Rivelin does not run.
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec "$build/bin/rvplgedit" resources/samples/demo.rvplg
    fi
    shot="$build/rvplgedit-demo.png"
    "$build/bin/rvplgedit" --screenshot "$shot" --view items resources/samples/demo.rvplg
    echo "No display here: wrote a picture of the editor with the sample plug-in to $shot"
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
esac
