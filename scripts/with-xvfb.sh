#!/usr/bin/env bash
# Runs one command under a private Xvfb display, so X11 tests can run in parallel.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-xvfb.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}"

# Xvfb writes the display number, then a newline, to this file once it accepts clients.
exec {fd}>"$runtime/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {fd}>&-
display=""
for _ in $(seq 1 200); do
  # read succeeds only once the newline is there, so a half-written number is never taken.
  if read -r line <"$runtime/display" 2>/dev/null && [[ "$line" =~ ^[0-9]+$ ]]; then
    display=$line
    break
  fi
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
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
