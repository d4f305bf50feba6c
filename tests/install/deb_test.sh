#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package dpkg-buildpackage made: what lintian says of it, that it holds what
# `cmake --install` puts into /usr with the commands in /usr/games, what it depends on, that its
# programs are hardened, and that the game starts from its unpacked files.
#   deb_test.sh <.changes file> <build folder> <probe plugin folder>
set -euo pipefail
changes=$1 build=$2 probe=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package and its debugging symbols, as the .changes names them.
mapfile -t debs < <(awk '/^Files:/ {files = 1; next} !/^ / {files = 0} files && /\.deb$/ {print $5}' \
  "$changes" | LC_ALL=C sort)
[[ "${debs[*]}" =~ ^vellumora-dbgsym_[^\ ]+\.deb\ vellumora_[^\ ]+\.deb$ ]] ||
  fail "$changes names ${debs[*]}"
deb=$(dirname "$changes")/${debs[1]}

# Lintian, pedantic and with its information tags: no error and no warning; the rest is shown.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$changes" \
  >"$tmp/lintian" 2>"$tmp/lintian.err" ||
  { cat "$tmp/lintian" "$tmp/lintian.err"; fail "lintian reports errors or warnings"; }
echo "lintian --pedantic --display-info: ${debs[*]}"
sed 's/^/  /' "$tmp/lintian"

# The package holds exactly what `cmake --install` puts into /usr, with the commands in
# /usr/games.
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
(cd "$tmp" && find usr -type f | sed 's|^usr/bin/|usr/games/|' | sort) >"$tmp/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$tmp/packaged"
diff "$tmp/installed" "$tmp/packaged" >&2 || fail "the package's files differ from the install"

# Depends: the libraries the programs call, found by dpkg-shlibdeps, and the forms' font.
depends=$(dpkg-deb -f "$deb" Depends)
named() { [[ ", $depends," == *", $1 "* || ", $depends," == *", $1,"* ]]; }
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  named "$package" || fail "Depends lacks $package: $depends"
done
# Nothing the game does not use: the click sound needs libpulse alone.
for package in libqt6multimedia6 libqt6network6 libglx0 libopengl0; do
  named "$package" && fail "Depends names $package, which nothing uses: $depends"
done
# The sound library is recommended: without it the game starts and plays silently.
named libpulse0 && fail "Depends names libpulse0, which only the click needs: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", libpulse0 "* ]] || fail "Recommends lacks libpulse0: $recommends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# Every program and module: relocations read-only and bound at start, the stack protected; the
# game's calls fortified.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
mapfile -t elves < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print)
[ ${#elves[@]} -gt 0 ] || fail "the package holds no program"
for elf in "${elves[@]}"; do
  name=${elf#"$root"}
  [[ $(readelf -d "$elf") =~ FLAGS[^$'\n']*BIND_NOW ]] || fail "$name is not bound at start"
  [[ $(readelf -lW "$elf") == *GNU_RELRO* ]] || fail "$name has no read-only relocations"
  symbols=$(readelf --dyn-syms -W "$elf")
  [[ $symbols == *" __stack_chk_fail@"* ]] || fail "$name has no stack protector"
  [[ $name != /usr/libexec/vellumora/vellumora || $symbols =~ \ __[a-z_]+_chk@ ]] ||
    fail "the game calls no fortified function"
done

entry=$root/usr/share/applications/org.vellumora.Vellumora.desktop
grep -qx 'Exec=/usr/games/vellumora' "$entry" || fail "the menu entry does not start /usr/games/vellumora"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] ||
  fail "the package's desktop entry is not clean: $report"
"$(dirname "$0")/launch.sh" "$root/usr/games/vellumora" "$root/usr/share/vellumora" \
  "$root/usr/libexec/vellumora/Help.Hlp" "$probe"
