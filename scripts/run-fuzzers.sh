#!/usr/bin/env bash
# Runs every libFuzzer target found in the fuzz build for a bounded time each.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
shopt -s nullglob
targets=("$build"/fuzz/*/fuzz_*)
if ((${#targets[@]} == 0)); then
  echo "run-fuzzers: no fuzz targets built"
  exit 0
fi
for t in "${targets[@]}"; do
  [[ -x "$t" && -f "$t" ]] || continue
  name=$(basename "$t")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds=$(dirname "$0")/../fuzz/$(basename "$(dirname "$t")")/seeds
  echo "fuzz: $name for ${seconds}s"
  args=("$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  "$t" -max_total_time="$seconds" -print_final_stats=0 "${args[@]}" 2>"$build/fuzz-$name.log" \
    || { tail -50 "$build/fuzz-$name.log"; echo "fuzz: $name FAILED"; exit 1; }
done
echo "fuzz: all targets clean"
