# cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallTest.cmake
# Installs the build into WORK_DIR/prefix, checks the freedesktop layout, then
# runs PREFIX/bin/pitchquiz --headless --frames 30 --screenshot and expects
# exit code 0 and a PNG that is not empty. The installed game must find its
# assets under PREFIX/share/pitchquiz: PITCHQUIZ_ASSETS is cleared and the run
# is started from another directory.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstallTest.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(data ${WORK_DIR}/data)
set(shot ${WORK_DIR}/menu.png)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR} ${data})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

foreach(file bin/pitchquiz bin/pitchquiz-save bin/pitchquiz-leaderboard
             share/pitchquiz/players_21.csv share/pitchquiz/quiz/premierLeague.txt
             share/applications/pitchquiz.desktop share/icons/hicolor/scalable/apps/pitchquiz.svg
             share/icons/hicolor/256x256/apps/pitchquiz.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/share/pitchquiz/desktop)
  message(FATAL_ERROR "the desktop entry was installed among the assets")
endif()
file(STRINGS ${prefix}/share/applications/pitchquiz.desktop entry)
foreach(line "Exec=pitchquiz" "Icon=pitchquiz" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "pitchquiz.desktop lacks ${line}")
  endif()
endforeach()

# From elsewhere, with only the installed assets to find (the source tree would
# otherwise be the next place looked in; the log says which directory was used).
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PITCHQUIZ_ASSETS --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${prefix}/bin/pitchquiz --headless --mute --seed 1 --data-dir ${data}
                        --frames 30 --screenshot ${shot}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "the installed game wrote no screenshot:\n${out}\n${err}")
endif()
file(SIZE ${shot} size)
file(READ ${shot} magic LIMIT 8 HEX)
if(size LESS 1000 OR NOT magic STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG with a picture (${size} bytes, starts ${magic})")
endif()
file(READ ${data}/pitchquiz.log log)
string(FIND "${log}" "${prefix}/share/pitchquiz" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not use its installed assets; its log:\n${log}")
endif()
message(STATUS "installed game ran from ${prefix}: ${shot} (${size} bytes)")
