#!/usr/bin/env bash
# Usage: fetch-kernel.sh CACHE_DIR MODULE...
# Fetches Debian's current amd64 kernel package into CACHE_DIR (never installs it), and leaves there:
#   kernel/vmlinux        the uncompressed kernel (fast to boot with qemu's minimal firmware), or
#   kernel/vmlinuz        when the compressed image cannot be unpacked
#   kernel/modules/*.ko   the named modules and everything they depend on
#   kernel/modules.order  their names, dependencies first (the order to insmod them)
# A second run with the same package and module list does nothing.
set -euo pipefail

cache=$1
shift
modules=("$@")

die() {
  echo "kernel-vm: $*" >&2
  exit 1
}

as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

apt_updated=0
apt_update_once() {
  ((apt_updated)) && return 0
  apt_updated=1
  echo "kernel-vm: refreshing the package lists (apt-get update)"
  as_root apt-get update -qq || die "apt-get update failed: Debian's archive is not reachable"
}

# The versioned image package the linux-image-amd64 metapackage points at, e.g. linux-image-6.1.0-58-amd64.
image_package() {
  apt-cache depends linux-image-amd64 2>/dev/null |
    awk '$1 == "Depends:" && $2 ~ /^linux-image-[0-9].*-amd64$/ { print $2; exit }'
}

mkdir -p "$cache"
deb=$(find "$cache" -maxdepth 1 -name 'linux-image-*-amd64_*.deb' | sort | tail -n 1)
if [[ -z "$deb" ]]; then
  pkg=$(image_package)
  if [[ -z "$pkg" ]]; then
    apt_update_once
    pkg=$(image_package)
  fi
  [[ -n "$pkg" ]] || die "apt knows no linux-image-amd64 package; cannot fetch a kernel"
  echo "kernel-vm: downloading $pkg"
  download() { (cd "$cache" && apt-get download -q "$pkg" >"$cache/download.log" 2>&1); }
  if ! download; then
    apt_update_once
    download || { cat "$cache/download.log" >&2; die "apt-get download $pkg failed"; }
  fi
  deb=$(find "$cache" -maxdepth 1 -name "${pkg}_*.deb" | sort | tail -n 1)
  [[ -n "$deb" ]] || die "apt-get download $pkg left no .deb in $cache"
fi

out=$cache/kernel
stamp="$(basename "$deb") ${modules[*]}"
if [[ -f "$out/stamp" && "$(cat "$out/stamp")" == "$stamp" ]]; then
  exit 0
fi

echo "kernel-vm: unpacking $(basename "$deb")"
rm -rf "$out" "$cache/unpacked"
mkdir -p "$out/modules"
dpkg -x "$deb" "$cache/unpacked" || die "dpkg -x $(basename "$deb") failed"
vmlinuz=$(find "$cache/unpacked/boot" -name 'vmlinuz-*' | head -n 1)
moddir=$(find "$cache/unpacked/lib/modules" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[[ -f "$vmlinuz" && -d "$moddir" ]] || die "$(basename "$deb") holds no kernel image or modules"

# The bzImage carries the kernel as one xz stream; the bare ELF boots about twice as fast under TCG.
offset=$(LC_ALL=C grep -abo $'\xfd7zXZ' "$vmlinuz" | head -n 1 | cut -d: -f1 || true)
if [[ -n "$offset" ]]; then
  tail -c +$((offset + 1)) "$vmlinuz" | xz -dc --single-stream >"$out/vmlinux" 2>/dev/null || true
fi
if [[ "$(head -c 4 "$out/vmlinux" 2>/dev/null | od -An -c | tr -d ' ')" != '177ELF' ]]; then
  rm -f "$out/vmlinux"
  cp "$vmlinuz" "$out/vmlinuz"
fi

# Modules are found by name (- and _ are the same to the kernel) and their dependencies read from the
# module's own .modinfo section, so no depmod is needed.
find_module() {
  local pattern=${1//[-_]/[-_]}
  find "$moddir" -regex ".*/${pattern}\.ko\(\.xz\)?" | head -n 1
}
module_depends() {
  local file=$1
  if [[ $file == *.xz ]]; then xz -dc "$file"; else cat "$file"; fi |
    tr '\0' '\n' | sed -n 's/^depends=//p' | head -n 1 | tr ',' ' '
}
declare -A placed=()
order=()
place() {
  local name=${1//_/-} file dep
  [[ -n "${placed[$name]:-}" ]] && return 0
  placed[$name]=1
  file=$(find_module "$name")
  [[ -n "$file" ]] || die "module $name is not in $(basename "$deb")"
  for dep in $(module_depends "$file"); do place "$dep"; done
  if [[ $file == *.xz ]]; then xz -dc "$file" >"$out/modules/$name.ko"; else cp "$file" "$out/modules/$name.ko"; fi
  order+=("$name")
}
for m in "${modules[@]}"; do place "$m"; done
printf '%s\n' "${order[@]}" >"$out/modules.order"

rm -rf "$cache/unpacked"
echo "$stamp" >"$out/stamp"
