# The Debian package: `cpack -G DEB` in a build folder, after building it.
set(CPACK_PACKAGE_NAME vellumora)
set(CPACK_PACKAGE_VENDOR "The Vellumora team")
set(CPACK_PACKAGE_CONTACT "The Vellumora team <team@vellumora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search game for the desktop")
# The description's lines are the package's lines, kept within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
A grid of 15 by 12 capital letters hides one word along a straight line;
click its letters to find it. Word lists are small files the player chooses,
creates and edits. A table of the ten best scores, colour settings, four skill
levels, a click sound and help complete it.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELLUMORA_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the libraries the installed programs link, found by dpkg-shlibdeps, and the font the
# forms are laid out in, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland")
# Debian keeps games' commands in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/games.cmake)
include(CPack)
