#!/usr/bin/env bash
# Whole-process benchmarks of the real program (with the simulated mouse) on a private X server,
# each against a minimal Qt window of the same size drawing one line of Chinese text in the same
# font (tamblo-ref-window), in the same run:
#   start-up  exec -> first painted frame (both report it through TAMBLO_FIRST_FRAME_FD), pairs
#             interleaved, the order alternating; median and max of the ratio
#   memory    Rss and Pss (/proc/PID/smaps_rollup) after start, and after each round of showing the
#             three pages (five rounds)
#   idle      wake-ups per second of all the program's threads (voluntary + involuntary context
#             switches in /proc/PID/task/*/status), window shown and in the tray, run prompt
#             blinking and not
# Usage: process-bench.sh BUILD_DIR. Environment: TAMBLO_BENCH_PAIRS (16), TAMBLO_BENCH_IDLE_S (5
# seconds per idle state), TAMBLO_BENCH_VISITS (5).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: process-bench.sh BUILD_DIR}" && pwd)
scripts=$here/../../scripts
source "$scripts/sim-install.sh"
# Single pairs' ratios spread from about 0.9 to 1.5 on a busy two-core machine: more pairs than
# ten narrow the spread of their median.
pairs=${TAMBLO_BENCH_PAIRS:-16}
idle_s=${TAMBLO_BENCH_IDLE_S:-5}
visits=${TAMBLO_BENCH_VISITS:-5}

if [[ -z "${TAMBLO_PROCESS_BENCH_INNER:-}" ]]; then
  TAMBLO_PROCESS_BENCH_INNER=1 exec "$scripts/with-xvfb.sh" "$0" "$build"
fi

bin=$build/bin
xdesk=$build/tests/e2e/tamblo-xdesk
frame_time=$build/bench/process/tamblo-frame-time
reference=$build/bench/process/tamblo-ref-window
for tool in "$bin/tamblo" "$bin/ostrel-sim" "$xdesk" "$frame_time" "$reference"; do
  [[ -x "$tool" ]] || { echo "process-bench: $tool is not built" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tamblo-bench.XXXXXX")
sim_pid="" tray_pid="" running=()
cleanup() {
  for p in "${running[@]}"; do kill "$p" 2>/dev/null || true; done
  [[ -n "$tray_pid" ]] && kill "$tray_pid" 2>/dev/null
  [[ -n "$sim_pid" ]] && { echo quit >&3 || true; } 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

sim_install "$bin" "$work"
sim_start "$bin" "$work"

# A tray, so that the program's tray button hides its window.
if command -v trayer >/dev/null; then
  trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
  tray_pid=$!
  sleep 0.5
fi

# start PROGRAM: runs it, waits for its first frame; sets started_ms and started_pid.
start() {
  local out=$work/frame.$RANDOM
  "$frame_time" "$@" >"$out" 2>/dev/null &
  local timer=$!
  for _ in $(seq 400); do [[ -s "$out" ]] && break; kill -0 "$timer" 2>/dev/null || break; sleep 0.05; done
  read -r started_ms started_pid <"$out" || { echo "process-bench: $1 showed no frame" >&2; exit 1; }
  running+=("$started_pid")
}
stop() {  # stop PID: ends it and waits until it is gone
  kill "$1" 2>/dev/null || true
  for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
}
memory() {  # memory PID: "RSS_KB PSS_KB"
  awk '/^Rss:/{r=$2} /^Pss:/{p=$2} END{print r, p}' "/proc/$1/smaps_rollup"
}
switches() {  # switches PID: context switches of all its threads so far
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/{n+=$2} END{print n+0}'
}
wakeups() {  # wakeups PID SECONDS: per second over that time
  local before after
  before=$(switches "$1")
  sleep "$2"
  after=$(switches "$1")
  awk -v a="$after" -v b="$before" -v s="$2" 'BEGIN{printf "%.1f", (a-b)/s}'
}
stats() {  # stats < numbers: "median max"
  sort -g | awk '{v[NR]=$1} END{m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%.3f %.3f\n", m, v[NR]}'
}

centre() { region_centre "$work/skins/skin_main.ini" "$1"; }  # centre N: of the main layout
click_region() {
  local x y
  read -r x y <<<"$(centre "$1")"
  "$xdesk" click $((wx + x)) $((wy + y))
  "$xdesk" move 1270 10  # away from the window, so no hover repaints
}

# --- start-up: pairs, the order alternating ------------------------------------------------
: >"$work/ratios"
: >"$work/prog_ms"
: >"$work/ref_ms"
for i in $(seq "$pairs"); do
  order=("$reference" "$work/tamblo")
  ((i % 2 == 0)) && order=("$work/tamblo" "$reference")
  for program in "${order[@]}"; do
    start "$program"
    if [[ "$program" == "$reference" ]]; then ref=$started_ms; else prog=$started_ms; fi
    stop "$started_pid"
  done
  echo "$prog" >>"$work/prog_ms"
  echo "$ref" >>"$work/ref_ms"
  awk -v p="$prog" -v r="$ref" 'BEGIN{printf "%.4f\n", p/r}' >>"$work/ratios"
done
read -r ratio_median ratio_max < <(stats <"$work/ratios")
read -r prog_median prog_max < <(stats <"$work/prog_ms")
read -r ref_median ref_max < <(stats <"$work/ref_ms")
echo "start-up to first frame, $pairs interleaved pairs (ms):"
echo "  program   median $prog_median  max $prog_max"
echo "  reference median $ref_median  max $ref_max"
echo "  ratio     median $ratio_median  max $ratio_max"

# --- memory of the reference ---------------------------------------------------------------
start "$reference"
ref_pid=$started_pid
sleep 1.5
read -r ref_rss ref_pss < <(memory "$ref_pid")
ref_idle=$(wakeups "$ref_pid" "$idle_s")
stop "$ref_pid"

# --- the program: memory after start, idle in four states, memory across page visits ------
start "$work/tamblo"
pid=$started_pid
sleep 1.5
read -r rss pss < <(memory "$pid")
read -r wx wy _ _ <<<"$("$xdesk" find "Ostrel游戏鼠驱动")"
"$xdesk" move 1270 10

echo "memory after start (kB):"
awk -v r="$rss" -v p="$pss" -v rr="$ref_rss" -v rp="$ref_pss" \
  'BEGIN{printf "  program Rss %d Pss %d   reference Rss %d Pss %d   ratio Rss %.2f Pss %.2f\n", r, p, rr, rp, r/rr, p/rp}'

echo "idle wake-ups per second (${idle_s} s each; the reference window: $ref_idle):"
echo "  shown, prompt blinking:     $(wakeups "$pid" "$idle_s")"
click_region 13  # to the tray
sleep 0.5
echo "  in the tray, prompt armed:  $(wakeups "$pid" "$idle_s")"
"$work/tamblo" >/dev/null 2>&1 || true  # a second start shows the window
sleep 0.5
echo release >&3  # the run click ends the prompt; its blink ends after its batch
sleep 3.5
echo "  shown, no prompt:           $(wakeups "$pid" "$idle_s")"
click_region 13
sleep 0.5
echo "  in the tray, no prompt:     $(wakeups "$pid" "$idle_s")"
"$work/tamblo" >/dev/null 2>&1 || true
sleep 0.5

echo "memory across page visits (advanced, colour, main; kB):"
for round in $(seq "$visits"); do
  for tab in 10 11 9; do
    click_region "$tab"
    sleep 0.4
  done
  read -r vrss vpss < <(memory "$pid")
  awk -v n="$round" -v r="$vrss" -v p="$vpss" -v rr="$ref_rss" -v rp="$ref_pss" \
    'BEGIN{printf "  round %d  Rss %d Pss %d   ratio Rss %.2f Pss %.2f\n", n, r, p, r/rr, p/rp}'
done
stop "$pid"
