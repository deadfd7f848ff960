#!/usr/bin/env bash
# Installs the Debian packages Tamblo needs. The one place that lists system packages. Installs
# only what is missing.
#
# Usage: scripts/install-deps.sh [run|all]
#   run   what building and running the program needs (make run)
#   all   that and what the tests, fuzzers, kernel VM and package checks need (default; make test)
set -euo pipefail

RUN_PACKAGES=(
  # toolchain
  cmake ninja-build g++ make pkg-config
  # the build always compiles the test and benchmark programs
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6 (Core, Gui, Widgets, Network, DBus, Test, JPEG, offscreen and xcb platforms)
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  # Qt's own translations: file dialogs and message-box buttons in the desktop's language
  qt6-translations-l10n
  # device access
  libudev-dev
  # skin pictures decoded straight into the format they are kept in
  libjpeg62-turbo-dev
  # X11 input synthesis, keyboard grab, pointer speed; the window in front (xcb)
  libx11-dev libxtst-dev libxi-dev libxcb1-dev
  # Wayland: the compositor's keymap (xkbcommon), the shortcuts-inhibit protocol, Qt's native handles,
  # and Qt's wayland platform
  libwayland-dev libxkbcommon-dev wayland-protocols libwayland-bin qt6-base-private-dev qt6-wayland
  # the fonts the skin's texts need, and fontconfig, read early on a thread of its own
  fonts-noto-cjk libfontconfig-dev
)

TEST_PACKAGES=(
  # fuzzers and formatting
  clang libclang-rt-14-dev clang-format
  # headless display for tests and screenshots
  xvfb xauth x11-utils imagemagick
  # a private message bus for the power-event, tray and driver-service tests; window manager and panel for the tray
  dbus-daemon openbox tint2
  # a tray for the whole-process benchmark (the window hidden in it)
  trayer
  # the Wayland tests: a headless compositor, screenshots, a virtual-keyboard client, keymaps by name;
  # gsettings and the GNOME schema for the GNOME pointer-speed test
  sway grim jq wtype xkb-data libglib2.0-bin gsettings-desktop-schemas
  # the kernel test VM
  qemu-system-x86 busybox-static cpio xz-utils
  # the Debian package: dependencies, checks, the menu entry
  dpkg-dev fakeroot lintian desktop-file-utils
)

case "${1:-all}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  all) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [run|all]" >&2
    exit 2
    ;;
esac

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
