# Run by CPack on the staged package: Debian keeps a game's commands in /usr/games, so they move
# there from /usr/bin. Both lie one level below /usr, so the launcher's paths, relative to
# itself, still lead to the game and its files. The menu entry names the launcher by its full
# path, so the menu starts it whatever PATH the desktop session has.
set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(GLOB commands "${usr}/bin/*")
if(NOT commands)
  message(FATAL_ERROR "no commands staged in ${usr}/bin")
endif()
file(MAKE_DIRECTORY "${usr}/games")
foreach(command ${commands})
  get_filename_component(name ${command} NAME)
  file(RENAME ${command} "${usr}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${usr}/bin")

file(GLOB entries "${usr}/share/applications/*.desktop")
foreach(entry ${entries})
  file(READ ${entry} text)
  string(REGEX REPLACE "\nExec=([^/\n])" "\nExec=/usr/games/\\1" text "${text}")
  file(WRITE ${entry} "${text}")
endforeach()
