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
# The one tag passed over: the first upload to Debian's archive closes the bug that announces the
# package (an "intent to package"), whose number goes into debian/changelog when it is filed.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning \
  --suppress-tags initial-upload-closes-no-bugs "$changes" \
  >"$tmp/lintian" 2>"$tmp/lintian.err" ||
  { cat "$tmp/lintian" "$tmp/lintian.err"; fail "lintian reports errors or warnings"; }
echo "lintian --pedantic --display-info: $(basename "$changes")"
sed 's/^/  /' "$tmp/lintian"

# The package holds exactly what `cmake --install` puts into /usr, with the commands in
# /usr/games, and the package's own copyright and changes, which its tools install: a plain
# install takes nothing from debian/.
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
doc=usr/share/doc/vellumora
[ ! -e "$tmp/$doc" ] || fail "cmake --install puts files into /$doc: $(ls "$tmp/$doc")"
{ (cd "$tmp" && find usr -type f | sed 's|^usr/bin/|usr/games/|'); echo "$doc/changelog.Debian.gz"
  echo "$doc/copyright"; } | sort >"$tmp/installed"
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

# Every program and module passes hardening-check: position-independent, the stack protected,
# fortified calls, relocations read-only and bound at start, stack-clash probes ("unknown" where
# it finds none in their loop form; the page-by-page form is looked for below). Two of its
# checks cannot pass on Debian 12 and are shown another way:
# - Control flow: Debian 12's C start files (Scrt1.o, crti.o, crtn.o) carry no IBT and SHSTK
#   property, so the linker leaves the mark off every program built there (nor do libc, the C++
#   library or Qt carry it, so it could not take effect). That every compilation unit was built
#   with -fcf-protection and -fstack-clash-protection is read from the debugging symbols instead.
# - Fortified calls in vellumora-lists and vellumora-notice: they copy and fill memory only
#   through the C++ library and Qt (the notice in filling its translated message), into buffers
#   whose size is known at run time alone, so no call of theirs can be fortified; each is checked
#   to use no fortifiable function but memcpy, memmove and memset.
root=$tmp/root
dpkg-deb -x "$deb" "$root"
mapfile -t elves < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print | sort)
[ ${#elves[@]} -gt 0 ] || fail "the package holds no program"
echo "hardening-check --nocfprotection:"
for elf in "${elves[@]}"; do
  name=${elf#"$root"}
  skip=(--nocfprotection)
  case $name in /usr/games/vellumora-lists | /usr/libexec/vellumora/vellumora-notice)
    skip+=(--nofortify)
    used=$(hardening-check --nocfprotection --nofortify --verbose "$elf" |
      sed -n 's/^\tunprotected: //p' | grep -vxE 'memcpy|memmove|memset' | tr '\n' ' ' || true)
    [ -z "$used" ] || fail "$name uses fortifiable functions beyond memcpy, memmove and memset: $used"
    ;;
  esac
  (cd "$root" && hardening-check "${skip[@]}" ".$name") >"$tmp/hardening" ||
    { cat "$tmp/hardening"; fail "$name is not hardened"; }
  sed 's/^/  /' "$tmp/hardening"
done
[[ $(readelf --dyn-syms -W "$root/usr/libexec/vellumora/vellumora") =~ \ __[a-z_]+_chk@ ]] ||
  fail "the game calls no fortified function"
# hardening-check finds stack-clash probes only in their loop form; the worksheet's frames of a
# few pages are probed page by page, which is looked for here.
objdump -d -M intel --no-show-raw-insn "$root/usr/games/vellumora-lists" |
  grep -A1 -E '\ssub +rsp,0x1000$' | grep -qE '\sor +QWORD PTR \[rsp\],0x0$' ||
  fail "vellumora-lists has no stack-clash probe"
dbgsym=$(dirname "$changes")/${debs[0]}
dpkg-deb -x "$dbgsym" "$tmp/dbgsym"
mapfile -t producers < <(find "$tmp/dbgsym" -type f -exec readelf -z -p .debug_str {} + 2>/dev/null |
  sed -n 's/^ *\[ *[0-9a-f]*\]  //p' | grep '^GNU C' | sort -u)
[ ${#producers[@]} -gt 0 ] || fail "the debugging symbols name no compiler"
for producer in "${producers[@]}"; do
  [[ " $producer " == *" -fstack-clash-protection "* ]] ||
    fail "a compilation unit lacks -fstack-clash-protection: $producer"
  [[ $(dpkg-architecture -qDEB_HOST_ARCH) != amd64 || " $producer " == *" -fcf-protection"* ]] ||
    fail "a compilation unit lacks -fcf-protection: $producer"
done
echo "  every compilation unit: -fstack-clash-protection -fcf-protection (${#producers[@]} compiler lines)"

entry=$root/usr/share/applications/org.vellumora.Vellumora.desktop
grep -qx 'Exec=/usr/games/vellumora' "$entry" || fail "the menu entry does not start /usr/games/vellumora"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] ||
  fail "the package's desktop entry is not clean: $report"
"$(dirname "$0")/launch.sh" "$root/usr/games/vellumora" "$root/usr/share/vellumora" \
  "$root/usr/libexec/vellumora/Help.Hlp" "$probe"
