#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# piuparts on the package: installed into a fresh Debian 12 root with what it depends on, then
# purged, and nothing may be left behind.
#   piuparts_test.sh <.deb> <root tarball> <mirror> <log file>
set -euo pipefail
deb=$1 tarball=$2 mirror=$3 log=$4
# No earlier release of the package is in the archive to upgrade from.
if ! piuparts --basetgz "$tarball" --distribution bookworm --mirror "$mirror" --no-upgrade-test \
  "$deb" >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "FAIL: piuparts $deb (the whole log: $log)" >&2
  exit 1
fi
sed -n 's/^[0-9hms.]* INFO: PASS: /piuparts: /p' "$log"
