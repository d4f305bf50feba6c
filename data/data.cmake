# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The files delivered with the game, gathered in <build>/data for the play folder and the tests.
set(VELLUMORA_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(VELLUMORA_DATA_OUTPUTS)
foreach(file color.cfg scores.dat click.wav)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/${file})
    add_custom_command(OUTPUT ${VELLUMORA_DATA_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/${file} ${VELLUMORA_DATA_DIR}/${file}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/${file})
    list(APPEND VELLUMORA_DATA_OUTPUTS ${VELLUMORA_DATA_DIR}/${file})
  endif()
endforeach()

# The sample word lists: data/lists/<Theme>.txt becomes <build>/data/<Theme>.vlm, made by the
# companion command's import, so they keep the rule every list made from text keeps, and scrambled
# by this build's own encoder, so the delivered lists always load with this build's generator.
file(GLOB VELLUMORA_LIST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/lists/*.txt)
# The core alone (VELLUMORA_CORE_ONLY) builds no command and so no sample lists.
if(NOT TARGET vellumora-lists)
  set(VELLUMORA_LIST_SOURCES)
endif()
foreach(source ${VELLUMORA_LIST_SOURCES})
  get_filename_component(theme ${source} NAME_WE)
  add_custom_command(OUTPUT ${VELLUMORA_DATA_DIR}/${theme}.vlm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLUMORA_DATA_DIR}
    COMMAND vellumora-lists import ${source} --name ${theme} --dir ${VELLUMORA_DATA_DIR} --force
    DEPENDS vellumora-lists ${source}
    COMMENT "Scrambling word list ${theme}")
  list(APPEND VELLUMORA_DATA_OUTPUTS ${VELLUMORA_DATA_DIR}/${theme}.vlm)
endforeach()

# The help file lies beside the executable, where Help, Contents looks for it.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Help.Hlp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/Help.Hlp ${CMAKE_BINARY_DIR}/Help.Hlp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/Help.Hlp)
list(APPEND VELLUMORA_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/Help.Hlp)
# The help in other languages, data/Help.<language>.Hlp, lies beside it.
file(GLOB VELLUMORA_HELP_TRANSLATIONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/Help.*.Hlp)
set(VELLUMORA_HELP_FILES ${CMAKE_BINARY_DIR}/Help.Hlp)
foreach(source ${VELLUMORA_HELP_TRANSLATIONS})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${source})
  list(APPEND VELLUMORA_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/${name})
  list(APPEND VELLUMORA_HELP_FILES ${CMAKE_BINARY_DIR}/${name})
endforeach()

add_custom_target(vellumora_data ALL DEPENDS ${VELLUMORA_DATA_OUTPUTS})
# Building the game alone (as ./play does) brings its help file and data files along.
if(TARGET vellumora)
  add_dependencies(vellumora vellumora_data)
endif()
