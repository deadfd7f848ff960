#!/usr/bin/env bash
# Starts the driver from the build tree. When no Ostrel mouse is attached, the simulated
# mouse stands in for it.
# Usage: scripts/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
bin="$build/bin"

if [[ ! -x "$bin/tamblo" ]]; then
  echo "run: the tamblo program is not built yet (only the libraries and tests exist so far)."
  exit 0
fi
exec "$bin/tamblo"
