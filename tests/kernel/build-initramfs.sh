#!/usr/bin/env bash
# Usage: build-initramfs.sh OUT.cpio KERNEL_DIR TESTS_FILE PROGRAM...
# Packs the test VM's root file system: static busybox as init (init.sh), the kernel modules of
# KERNEL_DIR in insmod order, the PROGRAMs under /t/ with the shared libraries ldd finds for them,
# and TESTS_FILE (what init runs) as /etc/vm/tests.
set -euo pipefail

out=$1 kernel=$2 tests=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

die() {
  echo "kernel-vm: $*" >&2
  exit 1
}

busybox=$(command -v busybox || true)
[[ -n "$busybox" ]] || die "busybox is missing (package busybox-static)"
# A dynamic busybox would need its libraries before anything else runs.
if ldd "$busybox" >/dev/null 2>&1; then die "$busybox is not static (install busybox-static)"; fi

root=$(mktemp -d "${out%/*}/initramfs.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{bin,dev,proc,sys,tmp,t,etc/vm,lib/modules}
cp "$busybox" "$root/bin/busybox"
install -m 755 "$here/init.sh" "$root/init"
cp "$kernel"/modules/*.ko "$root/lib/modules/"
cp "$kernel/modules.order" "$root/etc/vm/modules.order"
cp "$tests" "$root/etc/vm/tests"

# Libraries keep their host paths, so the programs' interpreter and search paths work unchanged.
copy_libraries() {
  local lib
  for lib in $(ldd "$1" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }'); do
    [[ -e "$root$lib" ]] && continue
    mkdir -p "$root$(dirname "$lib")"
    cp -L "$lib" "$root$lib"
  done
}
for program in "$@"; do
  [[ -x "$program" ]] || die "test program $program is missing"
  # Debug info only makes the image bigger; the VM cannot use it.
  objcopy --strip-debug "$program" "$root/t/$(basename "$program")"
  copy_libraries "$program"
done

# Uncompressed: unpacking under software emulation costs more than reading the larger image.
(cd "$root" && find . | LC_ALL=C sort | cpio -o -H newc --quiet) >"$out"
