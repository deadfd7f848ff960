#!/usr/bin/env bash
# Runs every benchmark program in the build tree.
# Usage: scripts/run-benchmarks.sh BUILD_DIR
set -euo pipefail
build=$1
shopt -s nullglob
for b in "$build"/bench/*/bench_*; do
  [[ -x "$b" && -f "$b" ]] || continue
  echo "=== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
