#!/usr/bin/env bash
# Runs one command under a private Xvfb display, so X11 tests can run in parallel.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-xvfb.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 100); do
  if read -r -t 0.1 -u "$fd" display && [[ -n "$display" ]]; then break; fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
done
if [[ -z "$display" ]]; then
  echo "with-xvfb: Xvfb did not start" >&2
  cat "$runtime/xvfb.log" >&2
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
  exit 1
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

"$@"
rc=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
rm -rf "$runtime"
exit $rc
