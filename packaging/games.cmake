# Run by CPack on the staged package: Debian keeps a game's commands in /usr/games, so they move
# there from /usr/bin. Both lie one level below /usr, so the launcher's paths, relative to
# itself, still lead to the game and its files.
file(GLOB commands "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT commands)
  message(FATAL_ERROR "no commands staged in ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/usr/games")
foreach(command ${commands})
  get_filename_component(name ${command} NAME)
  file(RENAME ${command} "${CPACK_TEMPORARY_DIRECTORY}/usr/games/${name}")
endforeach()
file(REMOVE_RECURSE "${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
