#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages with dpkg-buildpackage from a copy of the source
# tree, in build/package, and tests them: lintian, the files, dependencies and hardening, the
# game started from the unpacked package (tests/install/deb_test.sh), then the package's own
# autopkgtest and piuparts, each in a throwaway Debian 12 root unpacked from one tarball that
# debootstrap makes and build/debian-root keeps for a week. First checks every file's copyright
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
# The upstream tarball is the same tree without debian/, its entries in one order and with one
# owner and time, so that the same tree gives the same bytes.
version=$(dpkg-parsechangelog -l "$out/vellumora/debian/changelog" -S Version)
tar -C "$out/vellumora" --exclude=./debian --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$(dpkg-parsechangelog -l "$out/vellumora/debian/changelog" -S Timestamp)" \
  -cf - . | xz -9 >"$out/vellumora_${version%-*}.orig.tar.xz"
(cd "$out/vellumora" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -F -Pnocheck) \
  >"$out/build.log" 2>&1 || { tail -n 50 "$out/build.log"; exit 1; }
changes=("$out"/vellumora_*.changes)
echo "dpkg-buildpackage made:" "$out"/*.dsc "$out"/*.deb
tests/install/deb_test.sh "${changes[0]}" "$PWD/build/default" "$PWD/build/default/tests/install/probe"

deb=$(ls "$out"/vellumora_*.deb)
SECONDS=0
read -r tarball mirror < <(tests/install/debian_root.sh build/debian-root)
echo "Debian 12 root: $tarball from $mirror (${SECONDS} s)"
SECONDS=0
tests/install/autopkgtest_test.sh "$deb" "$out/vellumora" "$tarball" "$out/autopkgtest"
echo "autopkgtest took ${SECONDS} s"
SECONDS=0
tests/install/piuparts_test.sh "$deb" "$tarball" "$mirror" "$out/piuparts.log"
echo "piuparts took ${SECONDS} s"
