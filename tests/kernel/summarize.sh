#!/usr/bin/env bash
# Usage: summarize.sh SERIAL_LOG TESTS_FILE [FAILURE...]
# Turns the VM's serial output into a verdict. Counts each "PASS ..." and "FAIL ..." line; a test
# program that ends badly without saying why, or never ends, counts as one more failure, and so do a
# kernel oops and each FAILURE the caller found outside the log. Prints the failures and the measured
# figures, and closes with "N passed, N failed".
# Exit status 0 only when something passed and nothing failed.
set -euo pipefail

log=$1 tests=$2
shift 2
extra=$(printf '%s\n' "$@")

tr -d '\r' <"$log" | awk -v tests_file="$tests" -v extra="$extra" '
  BEGIN {
    while ((getline line < tests_file) > 0) { split(line, f, " "); if (f[1] != "") expected[++n] = f[1] }
  }
  /^@@ BOOTED/ { booted = 1 }
  /^@@ BEGIN / { current = $3; failed_in[current] = 0 }
  /^@@ END / {
    name = $3; rc = substr($4, 4) + 0; ended[name] = 1
    if (rc != 0 && !failed_in[name]) {
      failures[++failed] = name (rc == 137 ? " was stopped at its time limit" : " exited with status " rc)
    }
    current = ""
  }
  /^PASS / { passed++ }
  /^FAIL / { failures[++failed] = substr($0, 6); if (current != "") failed_in[current] = 1 }
  /^METRIC / { metrics[++m] = substr($0, 8) }
  /(Kernel panic|BUG:|WARNING:|Oops)/ && !/^(PASS|FAIL|METRIC) / { failures[++failed] = "kernel: " $0 }
  END {
    if (!booted) failures[++failed] = "the VM did not boot (no init output)"
    else for (i = 1; i <= n; i++) if (!(expected[i] in ended)) failures[++failed] = expected[i] " did not finish"
    k = split(extra, more, "\n"); for (i = 1; i <= k; i++) if (more[i] != "") failures[++failed] = more[i]
    for (i = 1; i <= failed; i++) print "FAILED: " failures[i]
    for (i = 1; i <= m; i++) print "measured: " metrics[i]
    printf "%d passed, %d failed\n", passed, failed
    exit (failed == 0 && passed > 0) ? 0 : 1
  }'
