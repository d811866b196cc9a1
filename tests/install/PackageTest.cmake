# cmake -DBUILD_DIR=... -DWORK_DIR=... -P PackageTest.cmake
# Builds the two Debian packages with cpack, checks where their files are, and
# runs lintian on both packages. Each tool
# that is not installed is passed over with a note (tools/setup/packages/packaging.txt).
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PackageTest.cmake needs -D${var}=...")
  endif()
endforeach()
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(STATUS "dpkg-deb not found: no Debian packages to check")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB game_deb ${WORK_DIR}/pitchquiz_*.deb)
file(GLOB server_deb ${WORK_DIR}/pitchquiz-leaderboard_*.deb)
if(NOT game_deb OR NOT server_deb)
  message(FATAL_ERROR "cpack made no pitchquiz and pitchquiz-leaderboard packages:\n${out}")
endif()

# Unpacked, each must have its files at Debian's places.
foreach(pair "game;${game_deb}" "server;${server_deb}")
  list(GET pair 0 name)
  list(GET pair 1 deb)
  execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${WORK_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(file game/usr/games/pitchquiz game/usr/games/pitchquiz-db game/usr/games/pitchquiz-save
             game/usr/games/pitchquiz-sim game/usr/share/pitchquiz/players_21.csv
             game/usr/share/locale/de/LC_MESSAGES/pitchquiz.mo
             game/usr/share/man/man6/pitchquiz.6.gz game/usr/share/doc/pitchquiz/copyright
             server/usr/bin/pitchquiz-leaderboard server/usr/lib/systemd/system/pitchquiz-leaderboard.service
             server/etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf server/etc/logrotate.d/pitchquiz-leaderboard
             server/usr/share/doc/pitchquiz-leaderboard/copyright)
  if(NOT EXISTS ${WORK_DIR}/${file})
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()
if(EXISTS ${WORK_DIR}/game/usr/bin OR EXISTS ${WORK_DIR}/server/usr/etc)
  message(FATAL_ERROR "the packages keep programs in /usr/bin (game) or configuration in /usr/etc")
endif()

# lintian: no errors, no warnings.
find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning --no-cfg ${game_deb} ${server_deb}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "lintian (${rc}):\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings")
  endif()
else()
  message(STATUS "lintian not found (package lintian): the packages not checked")
endif()
