#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's own tests (debian/tests) run by autopkgtest against the built package, installed
# into a throwaway Debian 12 root: the root tarball unpacked afresh, entered through
# autopkgtest's chroot back end inside a mount namespace of its own, so the root's /proc goes
# with it however the run ends, and removed afterwards.
#   autopkgtest_test.sh <.deb> <source tree> <root tarball> <output folder>
set -euo pipefail
deb=$(realpath "$1") source=$(realpath "$2") tarball=$(realpath "$3") out=$4
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
root=$(mktemp -d "$out/root.XXXXXX")
trap 'rm -rf --one-file-system "$root"' EXIT
tar -C "$root" -xzf "$tarball"
# The tests test the installed package, so of the source tree they need debian/ alone.
mkdir "$out/source"
cp -r "$source/debian" "$out/source/"
status=0
unshare --mount --propagation private -- sh -c '
  mount -t proc proc "$1/proc" && shift 1 && exec "$@"' sh "$root" \
  autopkgtest --apt-upgrade --output-dir "$out/log" --summary-file "$out/summary" \
  "$deb" "$out/source/" -- chroot "$root" >"$out/run.log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
  tail -n 40 "$out/run.log" >&2
  echo "FAIL: autopkgtest exited with $status (the whole log: $out/run.log)" >&2
  exit 1
fi
sed 's/^/autopkgtest: /' "$out/summary"
