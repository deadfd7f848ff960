#!/usr/bin/env bash
# Starts the driver from the build tree. When no Ostrel mouse is attached, the simulated mouse
# stands in for it, and this terminal becomes its buttons.
# Usage: scripts/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
bin="$build/bin"

if [[ ! -x "$bin/tamblo" ]]; then
  echo "run: $bin/tamblo is not built; run make build first." >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start it from a terminal of your desktop session, or see scripts/screenshots.sh for a headless look." >&2
  exit 1
fi

# The mouse: vendor 18F8, product 0F99, on any HID bus.
mouse_attached() {
  grep -qis 'HID_ID=[0-9A-F]*:000018F8:00000F99' /sys/bus/hid/devices/*/uevent 2>/dev/null
}

if mouse_attached; then
  exec "$bin/tamblo"
fi

runtime=${XDG_RUNTIME_DIR:-/tmp}
sim_dir=$(mktemp -d "$runtime/ostrel-sim.XXXXXX")
sim_pid="" tamblo_pid=""
cleanup() {
  [[ -n "$sim_pid" ]] && { echo quit >&3; wait "$sim_pid"; } 2>/dev/null || true
  rm -rf "$sim_dir"
}
trap cleanup EXIT

mkfifo "$sim_dir/commands"
"$bin/ostrel-sim" --dir "$sim_dir" <"$sim_dir/commands" > >(tee "$sim_dir/record" | sed -u 's/^/[mouse] /') 2>&1 &
sim_pid=$!
exec 3>"$sim_dir/commands"
# The driver looks for the mouse once, at start: wait until the simulated one is plugged in.
for _ in $(seq 1 100); do
  grep -qx attached "$sim_dir/record" 2>/dev/null && break
  sleep 0.05
done

cat <<'TEXT'
No Ostrel mouse is attached: a simulated one stands in for it.
Type its commands here, one per line:
  press N    press button N (1-6) of the mouse     release   let go of it
  unplug     pull the mouse out (the driver ends)  plug      put it back
The driver waits for a click of a button it performs itself (button 6 by default):
type "press 6" and then "release" to start it. Close the window or choose 退出驱动 to end.
TEXT

TAMBLO_SIM_DIR="$sim_dir" "$bin/tamblo" &
tamblo_pid=$!
# Hand this terminal's lines to the mouse until the driver ends.
while kill -0 "$tamblo_pid" 2>/dev/null; do
  if read -r -t 0.5 line; then
    echo "$line" >&3
  elif (($? <= 128)); then
    wait "$tamblo_pid" || true  # no more input (not a terminal): just wait for the driver
    break
  fi
done
wait "$tamblo_pid" 2>/dev/null || true
