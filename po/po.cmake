# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The translations: po/<language>.po for each language of po/LINGUAS, compiled by msgfmt into
# <build>/locale/<language>/LC_MESSAGES/vellumora.mo, where the programs of the build tree and
# the tests find them, and installed under share/locale.
find_program(VELLUMORA_MSGFMT msgfmt REQUIRED)
set(VELLUMORA_PO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/po)
set(VELLUMORA_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELLUMORA_PO_DIR}/LINGUAS)
file(STRINGS ${VELLUMORA_PO_DIR}/LINGUAS VELLUMORA_LANGUAGES REGEX "^[^#]")
set(catalogues)
set(VELLUMORA_PO_FILES)
foreach(language ${VELLUMORA_LANGUAGES})
  set(mo ${VELLUMORA_LOCALE_DIR}/${language}/LC_MESSAGES/vellumora.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLUMORA_LOCALE_DIR}/${language}/LC_MESSAGES
    COMMAND ${VELLUMORA_MSGFMT} --check -o ${mo} ${VELLUMORA_PO_DIR}/${language}.po
    DEPENDS ${VELLUMORA_PO_DIR}/${language}.po
    COMMENT "Compiling the ${language} translation")
  list(APPEND catalogues ${mo})
  list(APPEND VELLUMORA_PO_FILES ${VELLUMORA_PO_DIR}/${language}.po)
endforeach()
add_custom_target(vellumora_catalogues ALL DEPENDS ${catalogues})
