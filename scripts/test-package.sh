#!/usr/bin/env bash
# Checks the Debian package of a build: lintian finds no error, the menu entries validate, it
# installs on this machine, the installed program and user unit work, and it removes cleanly.
# Installs and removes the package for real (through sudo when not root).
# Usage: scripts/test-package.sh BUILD_DIR
set -euo pipefail
build=${1:-build}

debs=("$build"/tamblo_*_amd64.deb)
deb=${debs[0]}
[[ -f "$deb" ]] || { echo "test-package: no package in $build; run make package" >&2; exit 1; }
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
if dpkg-query -W -f='${db:Status-Status}' tamblo 2>/dev/null | grep -qx installed; then
  echo "test-package: tamblo is already installed here; remove it first (dpkg -r tamblo)" >&2
  exit 1
fi

step() { echo "--- $1"; }

step "lintian $deb"
# Errors fail; warnings are listed. Root may run lintian only with --allow-root.
lintian_args=(--fail-on error --tag-display-limit 0)
[[ $(id -u) -eq 0 ]] && lintian_args+=(--allow-root)
lintian "${lintian_args[@]}" "$deb"

step "desktop-file-validate"
desktop-file-validate packaging/tamblo.desktop
desktop-file-validate packaging/tamblo-autostart.desktop

step "dpkg -i"
$SUDO dpkg -i "$deb"
removed=0
remove() {
  ((removed)) && return
  removed=1
  step "dpkg -r tamblo"
  $SUDO dpkg -r tamblo
}
trap remove EXIT

step "/usr/bin/tamblo --version"
version=$(/usr/bin/tamblo --version)
echo "$version"
[[ "$version" == "tamblo $(dpkg-deb -f "$deb" Version)" ]] || { echo "test-package: wrong version" >&2; exit 1; }

if command -v systemd-analyze >/dev/null 2>&1; then
  step "systemd-analyze verify tamblo.service"
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime systemd-analyze verify /usr/lib/systemd/user/tamblo.service
  rm -rf "$runtime"
fi

remove
# dpkg -r keeps only the configuration files (the autostart entry); purging takes those too.
left=$(dpkg -L tamblo 2>/dev/null | grep -vx -e /etc -e /etc/xdg -e /etc/xdg/autostart \
  -e /etc/xdg/autostart/tamblo.desktop || true)
if [[ -n "$left" || -e /usr/bin/tamblo || -e /usr/share/tamblo ]]; then
  echo "test-package: files left after dpkg -r: $left" >&2
  exit 1
fi
step "dpkg -P tamblo"
$SUDO dpkg -P tamblo
[[ ! -e /etc/xdg/autostart/tamblo.desktop ]] || { echo "test-package: autostart entry left" >&2; exit 1; }
echo "test-package: ok"
