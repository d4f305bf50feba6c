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

# The sample word lists: data/lists/<Theme>.txt becomes <build>/data/<Theme>.vlm, scrambled by
# this build's own encoder, so the delivered lists always load with this build's generator.
add_executable(vellumora_makelist ${CMAKE_CURRENT_SOURCE_DIR}/tools/makelist.cpp)
target_link_libraries(vellumora_makelist PRIVATE vellumora_core)
file(GLOB VELLUMORA_LIST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/lists/*.txt)
foreach(source ${VELLUMORA_LIST_SOURCES})
  get_filename_component(theme ${source} NAME_WE)
  add_custom_command(OUTPUT ${VELLUMORA_DATA_DIR}/${theme}.vlm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLUMORA_DATA_DIR}
    COMMAND vellumora_makelist ${source} ${VELLUMORA_DATA_DIR}/${theme}.vlm
    DEPENDS vellumora_makelist ${source}
    COMMENT "Scrambling word list ${theme}")
  list(APPEND VELLUMORA_DATA_OUTPUTS ${VELLUMORA_DATA_DIR}/${theme}.vlm)
endforeach()

# The help file lies beside the executable, where Help, Contents looks for it.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Help.Hlp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/data/Help.Hlp ${CMAKE_BINARY_DIR}/Help.Hlp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/Help.Hlp)
list(APPEND VELLUMORA_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/Help.Hlp)

add_custom_target(vellumora_data ALL DEPENDS ${VELLUMORA_DATA_OUTPUTS})
# Building the game alone (as ./play does) brings its help file and data files along.
if(TARGET vellumora)
  add_dependencies(vellumora vellumora_data)
endif()
