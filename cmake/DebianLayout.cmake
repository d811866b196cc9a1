# Run by CPack after it has installed the components into its staging folder and
# before it builds the Debian packages (CPACK_PRE_BUILD_SCRIPTS): moves what a
# prefix install keeps together to Debian's places. The game and its tools go
# to /usr/games (their package is in section games); /usr/etc becomes /etc.
# The game finds its assets from /usr/games as from /usr/bin.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(component game server)
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component})
  if(NOT IS_DIRECTORY ${root})
    continue()
  endif()
  if(component STREQUAL "game" AND IS_DIRECTORY ${root}/usr/bin)
    file(MAKE_DIRECTORY ${root}/usr/games)
    file(GLOB programs ${root}/usr/bin/*)
    foreach(program IN LISTS programs)
      get_filename_component(name ${program} NAME)
      file(RENAME ${program} ${root}/usr/games/${name})
    endforeach()
    file(REMOVE_RECURSE ${root}/usr/bin)
  endif()
  if(IS_DIRECTORY ${root}/usr/etc)
    file(RENAME ${root}/usr/etc ${root}/etc)
  endif()
endforeach()
