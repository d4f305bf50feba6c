# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The companion command vellumora-lists: plain-text lists in and out, printable worksheets.
include(GNUInstallDirs)

# The worksheet's boards, puzzles and keys are pure; they join the core.
target_sources(vellumora_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/worksheet.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/casing.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/puzzle.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/puzzlesheet.cpp)
# A puzzle's word bank is sorted by ICU's root collation, the same on every machine.
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(vellumora_core PUBLIC ICU::i18n)
if(VELLUMORA_CORE_ONLY)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(vellumora_lists STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/command.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/worksheetcommand.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/pdfpage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/worksheetpdf.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/puzzlepdf.cpp)
target_link_libraries(vellumora_lists PUBLIC vellumora_core Qt6::Gui)
target_compile_definitions(vellumora_lists PUBLIC VELLUMORA_VERSION="${PROJECT_VERSION}")

add_executable(vellumora-lists ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/main.cpp)
target_link_libraries(vellumora-lists PRIVATE vellumora_lists)
# Installed in bin/ beside the launcher (packaging/install.cmake).
list(APPEND VELLUMORA_COMMAND_TARGETS vellumora-lists)
list(APPEND VELLUMORA_MANUAL_PAGES vellumora-lists.6)
