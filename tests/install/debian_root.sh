#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a minimal Debian 12 root with debootstrap, packed as a tarball that the package's
# autopkgtest and piuparts runs each unpack afresh, and prints its path and the mirror it came
# from. The tarball is kept in the cache folder and made again when it is a week old or the
# mirror has changed, so a run downloads the base system once.
#   debian_root.sh <cache folder>
set -euo pipefail
cache=$1
# The mirror this machine's own apt uses: the first URIs of its Debian sources.
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] ||
  mirror=$(awk '$1 == "deb" && $2 !~ /^\[/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}
tarball=$cache/bookworm-minbase.tar.gz
mkdir -p "$cache"
if [ ! -f "$tarball" ] || [ "$(cat "$tarball.mirror" 2>/dev/null)" != "$mirror" ] ||
  [ -n "$(find "$tarball" -mtime +6)" ]; then
  root=$(mktemp -d "$cache/root.XXXXXX")
  trap 'rm -rf --one-file-system "$root" "$tarball.part"' EXIT
  # eatmydata is what piuparts puts into the roots it makes, to spare their disks the syncs.
  debootstrap --variant=minbase --include=eatmydata bookworm "$root" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; exit 1; }
  rm -f "$root"/var/cache/apt/archives/*.deb
  tar -C "$root" --one-file-system -czf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  echo "$mirror" >"$tarball.mirror"
fi
echo "$tarball $mirror"
