#!/usr/bin/env bash
# Runs one command under a private Xvfb display, so X11 tests can run in parallel.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-xvfb.XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$runtime}"
# No session bus for tests: Qt would otherwise try to start one per process.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"

# Starts Xvfb on a free display; sets xvfb_pid and display. Xvfb writes the display number,
# then a newline, to the file once it accepts clients.
start_xvfb() {
  : >"$runtime/display"
  exec {fd}>"$runtime/display"
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  display=""
  for _ in $(seq 1 200); do
    # read succeeds only once the newline is there, so a half-written number is never taken.
    if read -r line <"$runtime/display" 2>/dev/null && [[ "$line" =~ ^[0-9]+$ ]]; then
      display=$line
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  return 1
}

# Parallel starts can race for the same display number; a second try picks another.
started=0
for _ in 1 2 3; do
  if start_xvfb; then started=1; break; fi
  sleep 0.2
done
if ((started == 0)); then
  echo "with-xvfb: Xvfb did not start" >&2
  cat "$runtime/xvfb.log" >&2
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
