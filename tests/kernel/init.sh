#!/bin/busybox sh
# shellcheck shell=dash
# PID 1 of the test VM. Loads the modules, runs each test program with a time limit, powers off.
# Every line that matters to run.sh starts with "@@ ", "PASS " or "FAIL ".

/bin/busybox --install -s /bin
export PATH=/bin
export LD_LIBRARY_PATH=/lib/x86_64-linux-gnu:/usr/lib/x86_64-linux-gnu:/lib64:/lib:/usr/lib
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /tmp
echo "@@ BOOTED $(cut -d' ' -f1 /proc/uptime)"

while read -r module; do
  insmod "/lib/modules/$module.ko" || echo "FAIL insmod $module"
done </etc/vm/modules.order

# One test per line: name, time limit in seconds, arguments.
while read -r name limit args; do
  echo "@@ BEGIN $name"
  # shellcheck disable=SC2086  # the arguments are words
  timeout -s KILL "$limit" "/t/$name" $args </dev/null 2>&1
  echo "@@ END $name rc=$?"
done </etc/vm/tests

echo "@@ DONE $(cut -d' ' -f1 /proc/uptime)"
poweroff -f
