# Sourced by the scripts that run the program with the simulated mouse on a private X server
# (scripts/screenshots.sh, bench/process/process-bench.sh). The build tree is left alone.

# sim_install BIN WORK: a portable installation of the build's program in WORK (it keeps its files
# beside itself), with runtime and simulator folders of its own, exported for what starts next.
sim_install() {
  install -m 755 "$1/tamblo" "$2/tamblo"
  cp -r "$1/skins" "$2/skins"
  cp "$1/config.ini" "$2/config.ini"
  cp "$1/skins/defMacro.dat" "$2/Macro.dat"
  mkdir -m 700 "$2/runtime" "$2/sim"
  export XDG_RUNTIME_DIR="$2/runtime" TAMBLO_SIM_DIR="$2/sim"
}

# sim_start BIN WORK: starts the simulated mouse, its commands written to descriptor 3 ("echo
# release >&3"), its record in WORK/sim.log; sets sim_pid and waits until it is attached.
sim_start() {
  mkfifo "$2/sim-commands"
  "$1/ostrel-sim" --dir "$2/sim" <"$2/sim-commands" >"$2/sim.log" 2>&1 &
  sim_pid=$!
  exec 3>"$2/sim-commands"
  for _ in $(seq 50); do grep -q attached "$2/sim.log" && break; sleep 0.1; done
}

# region_centre LAYOUT_FILE N: centre of region N of a layout file's BUTTONPOS section, in window
# coordinates.
region_centre() {
  awk -F'[=,]' -v key="$2" '/^\[/{inside=($0=="[BUTTONPOS]")} inside && $1==key {print int($3+$5/2), int($4+$6/2); exit}' \
    "$1"
}
