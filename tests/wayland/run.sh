#!/usr/bin/env bash
# The program natively on Wayland: a headless sway, the simulated mouse, a virtual pointer of our
# own (tamblo-wlinput) and a notification area on a private session bus (tamblo-sni-host). Checks
# the program end to end as a user would use it and prints "N passed, N failed" last.
# Usage: tests/wayland/run.sh [BUILD_DIR]   (TAMBLO_WAYLAND_SHOTS=DIR keeps the screenshots)
# sway refuses to run as root: as root, the compositor runs as the user "tamblo-wl" (created when
# missing, else "nobody"); the program and the tools connect to its socket.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
bin="$build/bin"
wlinput="$build/tests/wayland/tamblo-wlinput"
snihost="$build/tests/tray/tamblo-sni-host"
title="Ostrel游戏鼠驱动"
screen_w=1280 screen_h=1024
win_x=96 win_y=64  # where the compositor is told to put the main window

for tool in "$bin/tamblo" "$bin/ostrel-sim" "$wlinput" "$snihost"; do
  [[ -x "$tool" ]] || { echo "test-wayland: $tool is not built"; echo "0 passed, 1 failed"; exit 1; }
done
for tool in sway swaymsg grim jq convert compare dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "test-wayland: $tool is not installed (scripts/install-deps.sh)"; echo "0 passed, 1 failed"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-wayland.XXXXXX")
chmod 755 "$work"
shots=${TAMBLO_WAYLAND_SHOTS:-$work/shots}
mkdir -p "$shots"
pids=()
cleanup() {
  { echo quit >&3; echo quit >&4; echo quit >&5; } 2>/dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- the compositor, as an unprivileged user ------------------------------------------------
as_user=()
sway_runtime="$work/sway-runtime"
mkdir -m 700 "$sway_runtime"
if [[ $(id -u) -eq 0 ]]; then
  user=tamblo-wl
  id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null ||
    user=nobody
  chown "$user" "$sway_runtime"
  as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups --)
fi
cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution ${screen_w}x${screen_h} position 0 0
default_border none
default_floating_border none
focus_on_window_activation focus
for_window [title="^$title\$"] floating enable
for_window [title="^$title\$"] move absolute position $win_x $win_y
CONF
chmod 644 "$work/sway.conf"
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_user[@]}" sway -c "$work/sway.conf" \
  >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  socket=$(ls "$sway_runtime"/wayland-* 2>/dev/null | grep -v lock | head -1)
  swaysock=$(ls "$sway_runtime"/sway-ipc.* 2>/dev/null | head -1)
  [[ -n "$socket" && -n "$swaysock" ]] && break
  sleep 0.1
done
if [[ -z "${socket:-}" || -z "${swaysock:-}" ]]; then
  echo "test-wayland: sway did not start"; cat "$work/sway.log"; echo "0 passed, 1 failed"; exit 1
fi
export WAYLAND_DISPLAY="$socket" SWAYSOCK="$swaysock"
unset DISPLAY
mkdir -m 700 "$work/runtime" "$work/sim"
export XDG_RUNTIME_DIR="$work/runtime" TAMBLO_SIM_DIR="$work/sim" QT_QPA_PLATFORM=wayland

# --- a session bus with a notification area, the pointer, the mouse ------------------------------
dbus-daemon --session --nofork --print-address=6 6>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s "$work/bus" ]] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")

mkfifo "$work/host-in" "$work/pointer-in" "$work/sim-in"
"$snihost" <"$work/host-in" >"$work/host.log" 2>&1 &
pids+=($!)
exec 3>"$work/host-in"
"$wlinput" "$screen_w" "$screen_h" <"$work/pointer-in" >"$work/pointer.log" 2>&1 &
pids+=($!)
exec 4>"$work/pointer-in"
"$bin/ostrel-sim" --dir "$work/sim" <"$work/sim-in" >"$work/sim.log" 2>&1 &
pids+=($!)
exec 5>"$work/sim-in"

# The program from a private portable installation, as a user would have it.
install -m 755 "$bin/tamblo" "$work/tamblo"
cp -r "$bin/skins" "$work/skins"
cp "$bin/skins/defMacro.dat" "$work/Macro.dat"
cat >"$work/config.ini" <<'INI'
[Init]
CurConfig=1

[Config1]
K1=1
K2=2
K3=3
K4=5
K5=4
K6=31
DPI_LEVEL=0
WHEEL_STATUS=0
MACRO_MODE2=0
DPI_SET1=1
DPI_SET_EN1=1
DPI_SET2=2
DPI_SET_EN2=1
DPI_SET3=4
DPI_SET_EN3=1
DPI_SET4=0
DPI_SET_EN4=1
LED_STATUS=0
DPI_SPEED=10
INI

# --- helpers -------------------------------------------------------------------------------------
passed=0 failed=0
check() {  # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1)); echo "ok      $name"
  else
    failed=$((failed + 1)); echo "FAILED  $name"
  fi
}
wait_for() {  # wait_for TENTHS COMMAND...: polls until the command succeeds
  local tries=$1
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
pointer_lines=0
pointer() {  # pointer COMMAND...: one command to the virtual pointer; waits for its answer
  echo "$*" >&4
  pointer_lines=$((pointer_lines + 1))
  wait_for 50 eval '[[ $(wc -l <"$work/pointer.log") -ge $pointer_lines ]]'
  reply=$(sed -n "${pointer_lines}p" "$work/pointer.log")
}
region() {  # region FILE KEY [SECTION]: "x y width height" of a layout record
  awk -F'[=,]' -v key="$2" -v sec="[${3:-BUTTONPOS}]" \
    '/^\[/{inside=($0==sec)} inside && $1==key {print $3, $4, $5, $6; exit}' "$work/skins/$1"
}
click_region() {  # click_region FILE KEY [right]: the centre of a main-window region
  local x y w h
  read -r x y w h <<<"$(region "$1" "$2")"
  pointer click $((win_x + x + w / 2)) $((win_y + y + h / 2)) ${3:-}
}
size_of() { identify -format '%w %h' "$work/skins/$1"; }
# The main window: the program's window of the page pictures' size (its messages carry the same title).
read -r main_w main_h <<<"$(size_of main_normal.jpg)"
window_json() {
  swaymsg -t get_tree -r | jq -c --arg t "$title" --argjson w "$main_w" --argjson h "$main_h" \
    '[.. | objects | select(.name? == $t and .rect.width == $w and .rect.height == $h)] | first'
}
window_mapped() { [[ $(window_json) != null ]]; }
window_hidden() { [[ $(window_json) == null ]]; }
window_focused() { [[ $(window_json | jq -r .focused) == true ]]; }
shot_n=0
shot() {  # shot NAME: the whole screen
  shot_n=$((shot_n + 1))
  grim "$shots/$1.png" 2>/dev/null
  last_shot="$shots/$1.png"
}
# distance X Y W H IMAGE [IX IY]: RMSE (0..1) between that area of the last screenshot and the
# same-sized area of IMAGE at (IX, IY)
distance() {
  local d
  d=$(convert "$last_shot" -crop "${3}x${4}+${1}+${2}" +repage "$work/crop.png" &&
    compare -metric RMSE "$work/crop.png" \( "$work/skins/$5" -crop "${3}x${4}+${6:-0}+${7:-0}" +repage \) null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
  echo "${d:-1}"
}
# shows X Y W H IMAGE: the area looks more like the popup picture IMAGE (texts and a highlight
# aside) than like the main page beneath it; hides: the other way round.
nearer_popup() {
  local popup page
  popup=$(distance "$1" "$2" "$3" "$4" "$5")
  page=$(distance "$1" "$2" "$3" "$4" main_normal.jpg $(($1 - win_x)) $(($2 - win_y)))
  awk -v a="$popup" -v b="$page" 'BEGIN { exit !(a < b) }'
}
shows() { nearer_popup "$@" || { echo "        (the main page shows there, not $5)"; return 1; }; }
hides() { ! nearer_popup "$@" || { echo "        ($5 still shows there)"; return 1; }; }
page_shown() {  # page_shown NORMAL_IMAGE: of the three pages' pictures, the window is nearest this one
  local best="" best_d=2 image d
  for image in main_normal.jpg advanced_normal.jpg color_normal_pink.jpg; do
    d=$(distance "$win_x" "$win_y" 800 600 "$image")
    if awk -v a="$d" -v b="$best_d" 'BEGIN { exit !(a < b) }'; then best=$image best_d=$d; fi
  done
  [[ "$best" == "$1" ]] || { echo "        (nearest page: $best)"; return 1; }
}
sim_has() { grep -qx "$1" "$work/sim.log"; }

# --- start-up --------------------------------------------------------------------------------------
wait_for 50 grep -q attached "$work/sim.log"
wait_for 50 grep -q ready "$work/host.log"
start=$(date +%s.%N)
"$work/tamblo" >"$work/tamblo.log" 2>&1 &
tamblo_pid=$!
pids+=($tamblo_pid)
start_reports() {
  local expected="attached
feature 07 10 01 01 00 00 00 00
feature 07 10 02 02 00 00 00 00
feature 07 10 03 03 00 00 00 00
feature 07 10 05 05 00 00 00 00
feature 07 10 04 04 00 00 00 00
feature 07 10 06 1f 00 00 00 00
feature 07 11 00 00 00 00 00 00
feature 07 09 00 90 00 00 00 00"
  wait_for 300 eval '[[ $(wc -l <"$work/sim.log") -ge 9 ]]' && [[ "$(head -9 "$work/sim.log")" == "$expected" ]]
}
check "start-up sends the configuration to the mouse" start_reports
check "the window maps on the compositor" wait_for 300 window_mapped
# Without /dev/uinput the program says once that typed keys are unavailable: close that note as
# a user would.
notices() {  # the program's other windows
  swaymsg -t get_tree -r |
    jq -r --argjson pid "$tamblo_pid" --argjson w "$main_w" --argjson h "$main_h" \
      '.. | objects | select(.pid? == $pid and (.rect.width != $w or .rect.height != $h)) | .id'
}
if wait_for 20 eval '[[ -n $(notices) ]]'; then
  shot 00-notice
  for id in $(notices); do swaymsg "[con_id=$id] kill" >/dev/null; done
  sleep 0.5
fi
pointer move $((win_x + 400)) $((win_y + 300))
pointer move 1200 1000
sleep 1
shot 01-main
check "the main page is painted, shaped, where the compositor put it" page_shown main_normal.jpg
echo release >&5  # the run click
sleep 0.5

# --- page tabs ---------------------------------------------------------------------------------------
click_region skin_main.ini 10
sleep 0.8
shot 02-advanced
check "the 高级设置 tab shows the advanced page" page_shown advanced_normal.jpg
click_region skin_main.ini 11
sleep 0.8
shot 03-colour
check "the 灯光设置 tab shows the colour page" page_shown color_normal_pink.jpg
click_region skin_main.ini 9
sleep 0.8
pointer move 1200 1000
sleep 0.3
shot 04-main-again
check "the 按键设置 tab shows the main page again" page_shown main_normal.jpg

# --- hover pictures, and their end when the pointer leaves ----------------------------------------------------------
region_like() {  # region_like FILE KEY IMAGE OTHER: that region of the window looks like IMAGE more than OTHER
  local x y w h a b
  read -r x y w h <<<"$(region "$1" "$2")"
  a=$(distance $((win_x + x)) $((win_y + y)) "$w" "$h" "$3" "$x" "$y")
  b=$(distance $((win_x + x)) $((win_y + y)) "$w" "$h" "$4" "$x" "$y")
  awk -v a="$a" -v b="$b" 'BEGIN { exit !(a < b) }' || { echo "        (region $2 looks like $4)"; return 1; }
}
read -r tx ty tw th <<<"$(region skin_main.ini 16)"
pointer move $((win_x + tx + 5)) $((win_y + ty + 5))
pointer move $((win_x + tx + tw / 2)) $((win_y + ty + th / 2))
sleep 0.5
shot 04a-hover
check "the region under the pointer shows its hover picture" region_like skin_main.ini 16 main_over.jpg main_normal.jpg
pointer move $((win_x + tx + tw / 2)) $((win_y - 20))  # straight out of the window, past its top
sleep 0.5
shot 04b-left
check "the hover picture ends when the pointer leaves the window" region_like skin_main.ini 16 main_normal.jpg main_over.jpg

# --- function menu, sub-menu, a choice, 应用 ---------------------------------------------------------------
read -r sx sy sw sh <<<"$(region skin_main.ini 18)"
read -r mw mh <<<"$(size_of menu_mask.jpg)"
row=$((mh / 10))
menu_x=$((win_x + sx)) menu_y=$((win_y + sy + sh))
click_region skin_main.ini 18
sleep 0.6
pointer move $((menu_x + mw / 2)) $((menu_y + 5 * row + row / 2))  # row 6: no sub-menu
sleep 0.5
shot 05-function-menu
check "the function menu opens just below its slot" shows "$menu_x" "$menu_y" "$mw" $((row * 10)) menu_normal.jpg
pointer move $((menu_x + mw / 2)) $((menu_y + 7 * row + row / 2))  # row 8: codes 21-26
sleep 0.6
read -r smw smh <<<"$(size_of "advanced menu_mask.jpg")"
srow=$((smh / 12))
sub_x=$((menu_x + mw)) sub_y=$((menu_y + 2 * row))
pointer move $((sub_x + smw / 2)) $((sub_y + 5 * srow + srow / 2))  # onto its last row, then up
pointer move $((sub_x + smw / 2)) $((sub_y + 2 * srow + srow / 2))  # row 3: code 23
sleep 0.6
shot 06-sub-menu
check "the sub-menu opens beside its row" shows "$sub_x" "$sub_y" "$smw" $((srow * 6)) "advanced menu_normal.jpg"
pointer click $((sub_x + smw / 2)) $((sub_y + 2 * srow + srow / 2))
sleep 0.6
shot 07-chosen
check "a choice closes both menus" hides "$menu_x" "$menu_y" "$mw" $((row * 10)) menu_normal.jpg
click_region skin_main.ini 3  # 应用
# 下一曲 is one of the functions the mouse hands back to the driver (0x0f).
check "应用 sends the chosen function to the mouse" wait_for 50 sim_has "feature 07 10 02 0f 00 00 00 00"

# --- the warning --------------------------------------------------------------------------------------------
read -r wx1 wy1 ww1 wh1 <<<"$(region skin_main.ini 17)"
warn_x=$((win_x + wx1)) warn_y=$((win_y + wy1 + wh1))
read -r warn_w warn_h <<<"$(size_of warning_mask.bmp)"
click_region skin_main.ini 17  # button 1 holds the only left click
sleep 0.8
shot 08-warning
check "the warning opens below the slot of the only left click" shows "$warn_x" "$warn_y" "$warn_w" "$warn_h" warning_normal.jpg
read -r cx cy cw ch <<<"$(region LBWarning.ini 1)"
pointer move $((warn_x + cx + cw / 2)) $((warn_y + cy + ch / 2))
pointer click $((warn_x + cx + cw / 2)) $((warn_y + cy + ch / 2))  # its second button: cancel
sleep 0.6
shot 09-warning-cancelled
check "cancelling the warning opens no menu" hides "$warn_x" "$warn_y" "$mw" $((row * 10)) menu_normal.jpg

# --- the step menu of the advanced page ---------------------------------------------------------------------
click_region skin_main.ini 10
sleep 1
read -r lx ly lw lh <<<"$(region skin_advance.ini 2 MACRODISPLAY)"
row_x=$((win_x + lx + 30)) row_y=$((win_y + ly + 10))
pointer click "$row_x" "$row_y" right
sleep 0.8
pointer move $((row_x + 20)) $((row_y + 10))
sleep 0.5
shot 10-step-menu
step_menu_shown() {  # the menu's own colour, RGB(0, 120, 153), right of and below the click
  local n
  n=$(convert "$last_shot" -crop "120x80+$((row_x + 2))+$((row_y + 2))" +repage -fill white +opaque 'rgb(0,120,153)' \
    -fill black -opaque 'rgb(0,120,153)' -format '%[fx:int(w*h*(1-mean)+0.5)]' info:)
  [[ ${n:-0} -gt 200 ]] || { echo "        ($n pixels of the menu colour)"; return 1; }
}
check "a right click on the step list opens the step menu at the pointer" step_menu_shown
pointer key 1  # Escape: closes the sub-menu, then the menu
sleep 0.3
pointer key 1
sleep 0.5
shot 10b-step-menu-closed
check "Escape typed on the keyboard closes the step menu" eval '! step_menu_shown >/dev/null'
click_region skin_main.ini 9
sleep 0.6

# --- × hides; the tray and a second start bring the window back; the close procedure --------------------------------
click_region skin_main.ini 2
check "× hides the window in the notification area" wait_for 50 window_hidden
check "the notification area shows the icon" wait_for 50 grep -q '^registered' "$work/host.log"
pointer token
token=$reply
XDG_ACTIVATION_TOKEN=$token timeout 30 "$work/tamblo" >"$work/second.log" 2>&1
second=$?
check "a second start ends at once" test "$second" -eq 0
check "a second start shows the first window" wait_for 50 window_mapped
check "the shown window has the focus" wait_for 30 window_focused
shot 11-after-second-start
# With another program's window in front, a second start hands its launch token to the first,
# which presents it: the compositor then gives our window the focus.
pointer window another program
check "another program's window takes the focus" wait_for 30 eval '! window_focused'
pointer token
XDG_ACTIVATION_TOKEN=$reply timeout 30 "$work/tamblo" >>"$work/second.log" 2>&1
check "a second start brings the window in front of it" wait_for 30 window_focused
shot 11b-in-front-again
click_region skin_main.ini 13  # 托盘
check "托盘 hides the window" wait_for 50 window_hidden
pointer token
echo "activate $reply" >&3
check "a click on the notification-area icon shows the window" wait_for 50 window_mapped
sleep 0.5
shot 12-after-tray-click

# Dragging by a spot of the title area that holds no button moves the window (the compositor's
# interactive move).
window_x() { window_json | jq -r .rect.x; }
before=$(window_x)
pointer move $((win_x + 180)) $((win_y + 24))
pointer press
for step in 1 2 3 4; do pointer move $((win_x + 180 + 10 * step)) $((win_y + 24 + 5 * step)); done
pointer release
moved() { [[ $(window_x) -eq $((before + 40)) ]]; }
check "dragging the title area moves the window" wait_for 30 moved
shot 13-dragged

swaymsg "[title=\"^$title\$\"] kill" >/dev/null
check "closing the window tells the mouse the program ends" wait_for 100 sim_has "feature 07 20 00 00 00 00 00 00"
ended() { ! kill -0 "$tamblo_pid" 2>/dev/null; }
check "and the program ends" wait_for 100 ended
wait "$tamblo_pid" 2>/dev/null
check "with exit code 0" test $? -eq 0

if ((failed > 0)); then
  echo "--- program log"; cat "$work/tamblo.log"
  if [[ -z "${TAMBLO_WAYLAND_SHOTS:-}" ]]; then  # the work folder goes: keep what shows the failure
    shots_kept=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-wayland-failed.XXXXXX")
    cp -r "$shots"/. "$shots_kept"/
    shots=$shots_kept
  fi
  cp "$work"/*.log "$shots/"
  echo "--- screenshots and logs: $shots"
fi
echo "$passed passed, $failed failed"
((failed == 0))
