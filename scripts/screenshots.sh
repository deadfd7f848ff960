#!/usr/bin/env bash
# Screenshots of the program, with the simulated mouse, on a private X server.
# Usage: scripts/screenshots.sh OUT_DIR [BUILD_DIR]
# Writes into OUT_DIR: main-prompt.png (waiting for the run click), main-running.png,
# function-menu.png (a slot's menu with a sub-menu), warning.png, advanced.png, colour.png.
# With sway installed, also OUT_DIR/wayland/: the same program natively on Wayland, screenshots
# taken along the Wayland end-to-end run (tests/wayland/run.sh).
# The build tree is left alone: the program runs from a copy in a temporary folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/sim-install.sh"
out=${1:?usage: scripts/screenshots.sh OUT_DIR [BUILD_DIR]}
build=${2:-$here/../build}

if [[ -z "${TAMBLO_SCREENSHOTS_INNER:-}" ]]; then
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  build=$(cd "$build" && pwd)
  TAMBLO_SCREENSHOTS_INNER=1 "$here/with-xvfb.sh" "$0" "$out" "$build" || exit
  if command -v sway >/dev/null && [[ -x "$build/tests/wayland/tamblo-wlinput" ]]; then
    TAMBLO_WAYLAND_SHOTS="$out/wayland" bash "$here/../tests/wayland/run.sh" "$build" >/dev/null &&
      echo "screenshots: $out/wayland/*.png" || echo "screenshots: the Wayland run failed (see $out/wayland)" >&2
  fi
  exit 0
fi

bin="$build/bin"
xdesk="$build/tests/e2e/tamblo-xdesk"
for tool in "$bin/tamblo" "$bin/ostrel-sim" "$xdesk"; do
  [[ -x "$tool" ]] || { echo "screenshots: $tool is not built (run make build)" >&2; exit 1; }
done
command -v import >/dev/null || { echo "screenshots: ImageMagick's import is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-shots.XXXXXX")
sim_pid="" tamblo_pid=""
cleanup() {
  [[ -n "$sim_pid" ]] && { echo quit >&3 || true; } 2>/dev/null
  [[ -n "$tamblo_pid" ]] && kill "$tamblo_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

sim_install "$bin" "$work"
sim_start "$bin" "$work"

"$work/tamblo" >"$work/tamblo.log" 2>&1 &
tamblo_pid=$!
title="Ostrel游戏鼠驱动"
geometry=""
for _ in $(seq 100); do geometry=$("$xdesk" find "$title" || true); [[ -n "$geometry" ]] && break; sleep 0.1; done
[[ -n "$geometry" ]] || { echo "screenshots: the window did not appear" >&2; cat "$work/tamblo.log" >&2; exit 1; }
read -r wx wy ww wh <<<"$geometry"

centre() { region_centre "$work/skins/$1" "$2"; }  # centre FILE REGION
click() {  # click FILE REGION [DX DY]: region of the main window's layout
  local x y
  read -r x y <<<"$(centre "$1" "$2")"
  "$xdesk" click $((wx + x + ${3:-0})) $((wy + y + ${4:-0}))
}
hover() {
  local x y
  read -r x y <<<"$(centre "$1" "$2")"
  "$xdesk" move $((wx + x)) $((wy + y))
}
# The window and a margin around it, so its shape shows against the black screen.
shot() {
  local margin=16
  import -window root -crop "$((ww + 2 * margin))x$((wh + 2 * margin))+$((wx - margin < 0 ? 0 : wx - margin))+$((wy - margin < 0 ? 0 : wy - margin))" +repage "$out/$1"
  echo "screenshots: $out/$1"
}
shot_area() {  # shot_area NAME WIDTH HEIGHT: from the window's corner, to include popups
  import -window root -crop "${2}x${3}+${wx}+${wy}" +repage "$out/$1"
  echo "screenshots: $out/$1"
}

"$xdesk" move $((wx + ww + 50)) $((wy + wh + 50))
sleep 1.2
shot main-prompt.png
echo release >&3  # the run click
sleep 1
shot main-running.png

# Button 2's slot opens its function menu (button 1 keeps the left click); row 7 opens a sub-menu.
click skin_main.ini 18
sleep 0.5
read -r sx sy <<<"$(centre skin_main.ini 18)"
slot_bottom=$(awk -F'[=,]' '/^18=/{print $4+$6; exit}' "$work/skins/skin_main.ini")
slot_left=$(awk -F'[=,]' '/^18=/{print $3; exit}' "$work/skins/skin_main.ini")
menu_row=$(identify -format '%h' "$work/skins/menu_mask.jpg")
menu_row=$((menu_row / 10))
"$xdesk" move $((wx + slot_left + 40)) $((wy + slot_bottom + menu_row * 6 + menu_row / 2))
sleep 0.8
shot_area function-menu.png 1100 $((wh + 200))
click skin_main.ini 23 0 0  # a press elsewhere on the main page closes the menu
sleep 0.5

# Button 1's slot holds the only left click: the warning comes first.
click skin_main.ini 17
sleep 0.8
shot_area warning.png "$ww" "$wh"
warning_x=$((wx + $(awk -F'[=,]' '/^17=/{print $3; exit}' "$work/skins/skin_main.ini")))
warning_y=$((wy + $(awk -F'[=,]' '/^17=/{print $4+$6; exit}' "$work/skins/skin_main.ini")))
read -r cx cy <<<"$(centre LBWarning.ini 1)"
"$xdesk" click $((warning_x + cx)) $((warning_y + cy))  # cancel
sleep 0.5

click skin_main.ini 10
sleep 1
shot advanced.png
click skin_main.ini 11
sleep 1.5
shot colour.png
click skin_main.ini 9
sleep 0.5

# Also written: function-submenu-hover.png and warning-hover.png, the popup menus in use: the
# pointer on a sub-menu row (red, over picture), and on the warning's
# cancel button.
click skin_main.ini 18
sleep 0.5
"$xdesk" move $((wx + slot_left + 40)) $((wy + slot_bottom + menu_row * 7 + menu_row / 2))  # row 8
sleep 0.5
sub_row=$(identify -format '%h' "$work/skins/advanced menu_mask.jpg")
sub_row=$((sub_row / 12))
menu_width=$(identify -format '%w' "$work/skins/menu_mask.jpg")
# Its six rows end level with row 8: the third starts two rows below the menu's top.
"$xdesk" move $((wx + slot_left + menu_width + 40)) $((wy + slot_bottom + menu_row * 2 + sub_row * 2 + sub_row / 2))
sleep 0.5
shot_area function-submenu-hover.png 1100 $((wh + 200))
click skin_main.ini 23  # closes the menu without choosing
sleep 0.5
click skin_main.ini 17
sleep 0.8
"$xdesk" move $((warning_x + cx)) $((warning_y + cy))
sleep 0.5
shot_area warning-hover.png "$ww" "$wh"
"$xdesk" click $((warning_x + cx)) $((warning_y + cy))  # cancel
sleep 0.5

# The advanced page while a macro is recorded from the keyboard (keys typed on the X server while
# the recorder holds it) and after, the step list's menu open down to its third level, and a delay
# edited in place: advanced-recording, -recorded, -step-menu, -delay-edit, -delay-stored.png.
xkeys="$build/tests/keysource/tamblo-xkeys"
if [[ -x "$xkeys" ]]; then
  # X keycodes (evdev + 8): d e m o, left Shift, left Ctrl, a, h, i, Escape, 5, 0, Return.
  key_d=40 key_e=26 key_m=58 key_o=32 key_shift=50 key_ctrl=37 key_a=38 key_h=43 key_i=31 key_escape=9
  key_5=14 key_0=19 key_return=36
  field_centre() {  # FILE SECTION KEY: centre of a child-control record, in window coordinates
    awk -F'[=,]' -v sec="[$2]" -v key="$3" '/^\[/{inside=($0==sec)} inside && $1==key {print int($3+$5/2), int($4+$6/2); exit}' \
      "$work/skins/$1"
  }
  click skin_main.ini 10
  sleep 1
  read -r nx ny <<<"$(field_centre skin_advance.ini EDIT 4)"
  "$xdesk" click $((wx + nx)) $((wy + ny))  # the name field
  "$xkeys" down:$key_ctrl tap:$key_a up:$key_ctrl tap:$key_d tap:$key_e tap:$key_m tap:$key_o
  click skin_advance.ini 2  # new macro "demo"
  sleep 0.5
  click skin_advance.ini 4  # record
  sleep 0.5
  "$xkeys" --gap 150 down:$key_shift tap:$key_h up:$key_shift tap:$key_i
  sleep 0.3
  shot advanced-recording.png
  click skin_advance.ini 4  # stop
  sleep 0.8
  shot advanced-recorded.png

  # Right-click the step list's first delay row, then point at "选项前添加    " and its "左键   ".
  read -r lx ly <<<"$(awk -F'[=,]' '/^\[MACRODISPLAY\]/{inside=1} inside && $1=="2" {print $3, $4; exit}' "$work/skins/skin_advance.ini")"
  row_x=$((wx + lx + 30)) row_y=$((wy + ly + 20))
  "$xdesk" click "$row_x" "$row_y" right
  sleep 0.6
  "$xdesk" move $((row_x + 20)) $((row_y + 10))
  sleep 0.8
  "$xdesk" move $((row_x + 108)) $((row_y + 10))
  sleep 0.8
  shot_area advanced-step-menu.png "$((ww + 120))" "$wh"
  "$xkeys" tap:$key_escape tap:$key_escape tap:$key_escape
  sleep 0.3

  # "修改延迟" on the same row: the in-place editor over it, with the typed delay.
  "$xdesk" click "$row_x" "$row_y" right
  sleep 0.6
  "$xdesk" click $((row_x + 30)) $((row_y + 50))
  sleep 0.5
  "$xkeys" tap:$key_5 tap:$key_0 tap:$key_0
  sleep 0.3
  shot advanced-delay-edit.png
  "$xkeys" tap:$key_return
  sleep 0.5
  shot advanced-delay-stored.png
fi
