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
add_custom_target(vellumora_data ALL DEPENDS ${VELLUMORA_DATA_OUTPUTS})
