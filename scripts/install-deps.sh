#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run Tamblo.
# The one place that lists system packages. Installs only what is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  cmake ninja-build g++ make pkg-config clang libclang-rt-14-dev clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6 (Core, Gui, Widgets, Network, DBus, Test, JPEG, offscreen and xcb platforms)
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  # device access
  libudev-dev
  # X11 input synthesis, keyboard grab, pointer speed; the window in front (xcb)
  libx11-dev libxtst-dev libxi-dev libxcb1-dev
  # headless display for tests, screenshots, and the fonts the skin's texts need
  xvfb xauth x11-utils imagemagick fonts-noto-cjk
  # a private message bus for the power-event and driver-service tests
  dbus-daemon
  # the kernel test VM
  qemu-system-x86 busybox-static cpio xz-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
