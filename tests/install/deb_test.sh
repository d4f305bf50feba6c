#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds, what it depends on, what
# lintian says of it, and that the game starts from its unpacked files.
#   deb_test.sh <build folder> <probe plugin folder>
set -euo pipefail
build=$1 probe=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack failed"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

# The package holds exactly what `cmake --install` puts into /usr, with the commands in
# /usr/games.
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
(cd "$tmp" && find usr -type f | sed 's|^usr/bin/|usr/games/|' | sort) >"$tmp/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$tmp/packaged"
diff "$tmp/installed" "$tmp/packaged" >&2 || fail "the package's files differ from the install"
for file in usr/games/vellumora usr/libexec/vellumora/vellumora usr/libexec/vellumora/Help.Hlp \
  usr/share/applications/org.vellumora.Vellumora.desktop \
  usr/share/metainfo/org.vellumora.Vellumora.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.vellumora.Vellumora.svg \
  usr/share/icons/hicolor/256x256/apps/org.vellumora.Vellumora.png \
  usr/share/vellumora/Animals.vlm usr/share/vellumora/scores.dat usr/share/vellumora/color.cfg \
  usr/share/vellumora/click.wav usr/share/doc/vellumora/copyright; do
  grep -qx "$file" "$tmp/packaged" || fail "the package lacks /$file"
done

# Depends: the libraries the game links, found by dpkg-shlibdeps, and the forms' font.
depends=$(dpkg-deb -f "$deb" Depends)
named() { [[ ", $depends," == *", $1 "* || ", $depends," == *", $1,"* ]]; }
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  named "$package" || fail "Depends lacks $package: $depends"
done
# Nothing the game does not use: the click sound needs libpulse alone.
for package in libqt6multimedia6 libqt6network6 libglx0 libopengl0; do
  named "$package" && fail "Depends names $package, which nothing uses: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
lintian --no-tag-display-limit "$deb" >"$tmp/lintian" 2>/dev/null || true
grep '^E:' "$tmp/lintian" && fail "lintian reports errors"

dpkg-deb -x "$deb" "$tmp/root"
entry=$tmp/root/usr/share/applications/org.vellumora.Vellumora.desktop
grep -qx 'Exec=/usr/games/vellumora' "$entry" || fail "the menu entry does not start /usr/games/vellumora"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] ||
  fail "the package's desktop entry is not clean: $report"
"$(dirname "$0")/launch.sh" "$tmp/root/usr/games/vellumora" "$tmp/root/usr/share/vellumora" \
  "$tmp/root/usr/libexec/vellumora/Help.Hlp" "$probe"
