#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with dpkg-buildpackage from a copy of the source tree, in
# build/package, and tests it (tests/install/deb_test.sh); first checks every file's copyright
# and licence with the REUSE tool. The package's build runs no tests, as ./check runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --package
reuse lint --quiet || { reuse lint; exit 1; }
echo "reuse lint: every file has its copyright and licence"

# The default build gives the install the package is compared with, and the probe plugin.
jobs=$(nproc)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"

out=build/package
rm -rf "$out"
mkdir -p "$out/vellumora"
git ls-files --cached --others --exclude-standard -z | tar -c --null -T - | tar -x -C "$out/vellumora"
(cd "$out/vellumora" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b -Pnocheck) \
  >"$out/build.log" 2>&1 || { tail -n 50 "$out/build.log"; exit 1; }
changes=("$out"/vellumora_*.changes)
echo "dpkg-buildpackage made:" "$out"/*.deb
tests/install/deb_test.sh "${changes[0]}" "$PWD/build/default" "$PWD/build/default/tests/install/probe"
