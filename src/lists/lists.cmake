# The companion command vellumora-lists: plain-text lists in and out, printable worksheets.
include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Gui)

# The worksheet's boards and key are pure; they join the core.
target_sources(vellumora_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/worksheet.cpp)

add_library(vellumora_lists STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/command.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/worksheetpdf.cpp)
target_link_libraries(vellumora_lists PUBLIC vellumora_core Qt6::Gui)

add_executable(vellumora-lists ${CMAKE_CURRENT_SOURCE_DIR}/src/lists/main.cpp)
target_link_libraries(vellumora-lists PRIVATE vellumora_lists)
# Installed in bin/ beside the launcher (packaging/install.cmake).
list(APPEND VELLUMORA_COMMAND_TARGETS vellumora-lists)
list(APPEND VELLUMORA_MANUAL_PAGES vellumora-lists.6)
