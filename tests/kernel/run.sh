#!/usr/bin/env bash
# Usage: tests/kernel/run.sh BUILD_DIR
# Runs the kernel-path tests (uhid, hidraw, uinput, evdev) in a small qemu VM with Debian's own
# kernel under software emulation. The kernel package is fetched from Debian's archive into
# BUILD_DIR/kernel-vm/ on first use (never installed). Closes with "N passed, N failed"; fails
# loudly when the VM cannot be built or booted.
set -euo pipefail

[[ $# -eq 1 ]] || {
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$build/kernel-vm
mkdir -p "$work"

# What the tests need from the kernel, in any order; dependencies are added.
MODULES=(hid uhid hid-generic uinput evdev)
# Programs built under BUILD_DIR/tests/kernel/ and run in the VM, in order: name, time limit (s), args.
TESTS=(
  "kernel_probe 60"
  "device_stack 90 /t/ostrel-sim"
)
# Other programs the tests start, relative to BUILD_DIR, and the targets that build them.
HELPERS=(bin/ostrel-sim)
HELPER_TARGETS=(ostrel-sim)
BOOT_LIMIT=240 # seconds for the whole VM run; one slow run in ten takes several times the usual

setup_failed() {
  echo "FAILED: $*"
  echo "0 passed, 1 failed"
  exit 1
}

for tool in qemu-system-x86_64 cpio xz dpkg objcopy; do
  command -v "$tool" >/dev/null || setup_failed "$tool is missing (run scripts/install-deps.sh)"
done

names=()
for t in "${TESTS[@]}"; do names+=("${t%% *}"); done
targets=("${names[@]}" "${HELPER_TARGETS[@]}")
echo "kernel-vm: building ${targets[*]}"
# A build tree configured before these tests existed learns of them by configuring again.
if ! cmake --build "$build" --target "${targets[@]}" >"$work/build.log" 2>&1; then
  if ! { cmake "$build" && cmake --build "$build" --target "${targets[@]}"; } >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    setup_failed "building the test programs failed"
  fi
fi

bash "$here/fetch-kernel.sh" "$work" "${MODULES[@]}" || setup_failed "cannot fetch the kernel package"

printf '%s\n' "${TESTS[@]}" >"$work/tests"
programs=()
for n in "${names[@]}"; do programs+=("$build/tests/kernel/$n"); done
for h in "${HELPERS[@]}"; do programs+=("$build/$h"); done
bash "$here/build-initramfs.sh" "$work/initramfs.cpio" "$work/kernel" "$work/tests" "${programs[@]}" ||
  setup_failed "cannot build the initramfs"

if [[ -f "$work/kernel/vmlinux" ]]; then
  boot=(-bios /usr/share/qemu/qboot.rom -kernel "$work/kernel/vmlinux")
  [[ -f /usr/share/qemu/qboot.rom ]] || boot=(-kernel "$work/kernel/vmlinux")
else
  boot=(-kernel "$work/kernel/vmlinuz")
fi

echo "kernel-vm: booting (serial log: $work/serial.log)"
start=$(date +%s.%N)
set +e
timeout -k 10 "$BOOT_LIMIT" qemu-system-x86_64 -accel tcg -m 512 -nographic -no-reboot -nic none \
  "${boot[@]}" -initrd "$work/initramfs.cpio" -append 'console=ttyS0 quiet panic=-1' \
  </dev/null 2>&1 | tee "$work/serial.log"
qemu_status=${PIPESTATUS[0]}
set -e
end=$(date +%s.%N)
echo "kernel-vm: VM ran $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s"
problems=()
if ((qemu_status == 124 || qemu_status == 137)); then
  problems+=("the VM did not power off within $BOOT_LIMIT s")
elif ((qemu_status != 0)); then
  problems+=("qemu exited with status $qemu_status")
fi

echo
exec bash "$here/summarize.sh" "$work/serial.log" "$work/tests" "${problems[@]}"
