# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing the game, relocatable: every installed path is relative to the prefix.
#   bin/vellumora                        the launcher: seeds the play folder, starts the game there
#   libexec/vellumora/                   the game and what it finds beside its executable
#   share/vellumora/                     the delivered files the launcher copies into a play folder
#   share/applications, share/metainfo, share/icons/hicolor    menu entry, catalogue data, icons
#   share/locale/<language>/LC_MESSAGES  the translations, found from the executables' folders
#   share/man/man6                                               manual pages
include(GNUInstallDirs)

set(VELLUMORA_ID org.vellumora.Vellumora)
set(VELLUMORA_HOMEPAGE "https://vellumora.org" CACHE STRING "The project's home page")
set(VELLUMORA_PRIVATE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/vellumora)
set(VELLUMORA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/vellumora)

# What lies beside the game executable: programs and loadable modules (targets) and files.
# Other files of the build may add to these lists before this file is included.
list(APPEND VELLUMORA_PRIVATE_TARGETS vellumora)
list(APPEND VELLUMORA_PRIVATE_FILES ${VELLUMORA_HELP_FILES})
# VELLUMORA_COMMAND_TARGETS: commands the player runs, installed in bin/ beside the launcher.

install(TARGETS ${VELLUMORA_PRIVATE_TARGETS}
  RUNTIME DESTINATION ${VELLUMORA_PRIVATE_DIR}
  LIBRARY DESTINATION ${VELLUMORA_PRIVATE_DIR})
install(FILES ${VELLUMORA_PRIVATE_FILES} DESTINATION ${VELLUMORA_PRIVATE_DIR})
if(VELLUMORA_COMMAND_TARGETS)
  install(TARGETS ${VELLUMORA_COMMAND_TARGETS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The delivered files: everything gathered in <build>/data.
set(VELLUMORA_DELIVERED)
foreach(file ${VELLUMORA_DATA_OUTPUTS})
  get_filename_component(folder ${file} DIRECTORY)
  if(folder STREQUAL VELLUMORA_DATA_DIR)
    list(APPEND VELLUMORA_DELIVERED ${file})
  endif()
endforeach()
install(FILES ${VELLUMORA_DELIVERED} DESTINATION ${VELLUMORA_SHARE_DIR})

# The launcher, made from one template twice: <build>/bin/vellumora starts the built game for
# ./play, and the installed one finds the game and the delivered files relative to itself.
function(vellumora_launcher output from game data)
  file(RELATIVE_PATH LAUNCHER_TO_GAME ${from} ${game})
  file(RELATIVE_PATH LAUNCHER_TO_DATA ${from} ${data})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/vellumora.in ${output} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endfunction()
vellumora_launcher(${CMAKE_BINARY_DIR}/bin/vellumora ${CMAKE_BINARY_DIR}/bin
  ${CMAKE_BINARY_DIR}/vellumora ${VELLUMORA_DATA_DIR})
vellumora_launcher(${CMAKE_BINARY_DIR}/packaging/vellumora ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vellumora/vellumora ${CMAKE_INSTALL_FULL_DATADIR}/vellumora)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/vellumora DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop's menu entry. Commands kept outside bin/, as Debian keeps a game's in /usr/games,
# may be off the desktop session's PATH, so there the entry names the launcher by its full path
# (wherever the launcher stands in its Exec line); in bin/ it names the command, and the
# installed tree stays movable.
set(entry ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${VELLUMORA_ID}.desktop)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin")
  file(READ ${entry} text)
  string(REGEX REPLACE "(\nExec=([^\n]* )?)vellumora( |\n)"
    "\\1${CMAKE_INSTALL_FULL_BINDIR}/vellumora\\3" text "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  set(entry ${CMAKE_BINARY_DIR}/packaging/${VELLUMORA_ID}.desktop)
  file(WRITE ${entry} "${text}")
endif()
# The entry and the catalogue's description carry their texts in every language of po/LINGUAS.
set(translated ${CMAKE_BINARY_DIR}/packaging/translated/${VELLUMORA_ID}.desktop)
add_custom_command(OUTPUT ${translated}
  COMMAND ${VELLUMORA_MSGFMT} --desktop --template=${entry} -d ${VELLUMORA_PO_DIR} -o ${translated}
  DEPENDS ${entry} ${VELLUMORA_PO_FILES}
  COMMENT "Translating the desktop entry")
install(FILES ${translated} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The software catalogue's description.
set(untranslated ${CMAKE_BINARY_DIR}/packaging/untranslated/${VELLUMORA_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/${VELLUMORA_ID}.metainfo.xml.in
  ${untranslated} @ONLY)
set(metainfo ${CMAKE_BINARY_DIR}/packaging/${VELLUMORA_ID}.metainfo.xml)
add_custom_command(OUTPUT ${metainfo}
  COMMAND ${VELLUMORA_MSGFMT} --xml --template=${untranslated} -d ${VELLUMORA_PO_DIR} -o ${metainfo}
  DEPENDS ${untranslated} ${VELLUMORA_PO_FILES}
  COMMENT "Translating the metainfo")
add_custom_target(vellumora_translated_entries ALL DEPENDS ${translated} ${metainfo})
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(language ${VELLUMORA_LANGUAGES})
  install(FILES ${VELLUMORA_LOCALE_DIR}/${language}/LC_MESSAGES/vellumora.mo
    DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()

# The icons: the window's own eye drawing, written as SVG and as PNGs at the theme's sizes.
set(VELLUMORA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VELLUMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_executable(vellumora_makeicon ${CMAKE_CURRENT_SOURCE_DIR}/tools/makeicon.cpp)
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(vellumora_makeicon PRIVATE vellumora_ui Qt6::Svg)
set(icons ${VELLUMORA_ICON_DIR}/scalable/apps/${VELLUMORA_ID}.svg)
foreach(side ${VELLUMORA_ICON_SIZES})
  list(APPEND icons ${VELLUMORA_ICON_DIR}/${side}x${side}/apps/${VELLUMORA_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND vellumora_makeicon ${VELLUMORA_ICON_DIR} ${VELLUMORA_ID} ${VELLUMORA_ICON_SIZES}
  DEPENDS vellumora_makeicon
  COMMENT "Drawing the icons")
add_custom_target(vellumora_icons ALL DEPENDS ${icons})
foreach(icon ${icons})
  file(RELATIVE_PATH folder ${VELLUMORA_ICON_DIR} ${icon})
  get_filename_component(folder ${folder} DIRECTORY)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${folder})
endforeach()

# The commands' manual pages (packaging/<command>.6), compressed without a time stamp so every
# build makes the same bytes. The copyright and the changes of each release are the Debian
# package's own, installed by its tools.
list(APPEND VELLUMORA_MANUAL_PAGES vellumora.6)
list(REMOVE_DUPLICATES VELLUMORA_MANUAL_PAGES)
find_program(VELLUMORA_GZIP gzip REQUIRED)
set(pages)
foreach(page ${VELLUMORA_MANUAL_PAGES})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/packaging/${page}
    COMMAND ${VELLUMORA_GZIP} -9nf ${CMAKE_BINARY_DIR}/packaging/${page}
    DEPENDS ${source})
  list(APPEND pages ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
add_custom_target(vellumora_docs ALL DEPENDS ${pages})
