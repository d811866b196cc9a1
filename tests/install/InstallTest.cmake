# cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -P InstallTest.cmake
# Installs the build into WORK_DIR/prefix, checks the freedesktop layout, then
# runs PREFIX/bin/pitchquiz --headless --frames 30 --screenshot and expects
# exit code 0 and a PNG that is not empty. The installed game must find its
# assets under PREFIX/share/pitchquiz: PITCHQUIZ_ASSETS is cleared and the run
# is started from another directory. Then: every program's --version and exit
# status 2 on a bad option, the manual pages against the --help texts, the
# desktop entry and the software centre entry with their validators (where
# installed), and the server started as its service starts it.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK_DIR SOURCE_DIR)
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

set(programs pitchquiz pitchquiz-db pitchquiz-save pitchquiz-sim pitchquiz-leaderboard)
foreach(file bin/pitchquiz bin/pitchquiz-db bin/pitchquiz-save bin/pitchquiz-sim bin/pitchquiz-leaderboard
             share/pitchquiz/players_21.csv share/pitchquiz/quiz/premierLeague.txt
             share/applications/pitchquiz.desktop share/icons/hicolor/scalable/apps/pitchquiz.svg
             share/icons/hicolor/256x256/apps/pitchquiz.png share/metainfo/org.pitchquiz.pitchquiz.metainfo.xml
             share/man/man6/pitchquiz.6.gz share/man/man6/pitchquiz-db.6.gz share/man/man6/pitchquiz-save.6.gz
             share/man/man6/pitchquiz-sim.6.gz share/man/man1/pitchquiz-leaderboard.1.gz
             share/doc/pitchquiz/copyright share/doc/pitchquiz/changelog.gz
             share/doc/pitchquiz-leaderboard/copyright share/doc/pitchquiz-leaderboard/leaderboard-server.md
             lib/systemd/system/pitchquiz-leaderboard.service
             etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf etc/logrotate.d/pitchquiz-leaderboard
             share/pitchquiz-leaderboard/house.json share/locale/de/LC_MESSAGES/pitchquiz.mo
             share/locale/es/LC_MESSAGES/pitchquiz.mo share/locale/fr/LC_MESSAGES/pitchquiz.mo
             share/locale/it/LC_MESSAGES/pitchquiz.mo share/locale/pt_BR/LC_MESSAGES/pitchquiz.mo)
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
# The run's first line: time stamp, version and build, folders, options.
if(NOT log MATCHES "^[0-9-]+T[0-9:.]+Z pitchquiz [0-9.]+ \\(build [^)]+\\) started; data ${data}, settings ${data}, log ${data}; options: --headless --mute --seed 1 --data-dir ${data} --frames 30 --screenshot ${shot}\n")
  message(FATAL_ERROR "the log does not start with the run's header:\n${log}")
endif()
message(STATUS "installed game ran from ${prefix}: ${shot} (${size} bytes)")

# In German from its installed catalogues (share/locale), in the C locale.
file(REMOVE_RECURSE ${data})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PITCHQUIZ_ASSETS --unset=LANGUAGE --unset=LC_ALL LANG=C
                        ${prefix}/bin/pitchquiz --headless --mute --seed 1 --data-dir ${data} --lang de
                        --script ${SOURCE_DIR}/tests/i18n/scripts/german.txt
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game does not speak German from its catalogues (${rc}):\n${out}\n${err}")
endif()

# Every program: --version prints NAME VERSION (build ...) and exits 0; a bad
# option or a missing command exits 2.
foreach(program IN LISTS programs)
  execute_process(COMMAND ${prefix}/bin/${program} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${program} [0-9]+\\.[0-9]+ \\(build [^)]+\\)\n$")
    message(FATAL_ERROR "${program} --version: exit ${rc}, printed '${out}' ${err}")
  endif()
  foreach(bad "--no-such-option" "--version-not")
    execute_process(COMMAND ${prefix}/bin/${program} ${bad} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 2)
      message(FATAL_ERROR "${program} ${bad} exited ${rc}, not 2")
    endif()
  endforeach()
endforeach()
foreach(usage "pitchquiz-save" "pitchquiz-save;dump" "pitchquiz-sim" "pitchquiz-sim;guess" "pitchquiz-db"
              "pitchquiz;--leaderboard-url;notaurl;--headless;--frames;1" "pitchquiz;--leaderboard-url;ftp://host")
  list(POP_FRONT usage program)
  if(program STREQUAL "pitchquiz")
    list(APPEND usage --data-dir ${data})
  endif()
  execute_process(COMMAND ${prefix}/bin/${program} ${usage} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${program} ${usage} exited ${rc}, not 2: ${err}")
  endif()
endforeach()

# The manual pages are made from the --help texts: each names every option.
foreach(page "pitchquiz;6" "pitchquiz-db;6" "pitchquiz-save;6" "pitchquiz-sim;6" "pitchquiz-leaderboard;1")
  list(GET page 0 program)
  list(GET page 1 section)
  execute_process(COMMAND gzip -dc ${prefix}/share/man/man${section}/${program}.${section}.gz OUTPUT_VARIABLE man
                  RESULT_VARIABLE rc)
  execute_process(COMMAND ${prefix}/bin/${program} --help OUTPUT_VARIABLE help)
  string(REPLACE "\\-" "-" man "${man}")
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
  if(NOT rc EQUAL 0 OR NOT options)
    message(FATAL_ERROR "cannot read the manual page of ${program} (${rc}) or its --help")
  endif()
  foreach(option IN LISTS options)
    string(FIND "${man}" "${option}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the manual page of ${program} lacks ${option}: it is out of step with --help")
    endif()
  endforeach()
endforeach()

# Debian's validators, where installed (tools/setup/packages/packaging.txt).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/pitchquiz.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR out OR err)
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate not found (package desktop-file-utils): desktop entry not validated")
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                          ${prefix}/share/metainfo/org.pitchquiz.pitchquiz.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli not found (package appstream): the software centre entry not validated")
endif()

# The unit, in a root laid out as the package installs it (its programs from
# the prefix, kill for ExecReload from this system): systemd-analyze verify, and
# the exposure its hardening leaves (0 locked down to 10 none; 2.0 and below
# rates "OK"). Static checks: systemd need not be running.
find_program(SYSTEMD_ANALYZE systemd-analyze)
if(SYSTEMD_ANALYZE)
  set(root ${WORK_DIR}/unit-root)
  file(MAKE_DIRECTORY ${root}/usr/bin ${root}/bin ${root}/usr/lib/systemd/system)
  file(CREATE_LINK ${prefix}/bin/pitchquiz-leaderboard ${root}/usr/bin/pitchquiz-leaderboard COPY_ON_ERROR)
  file(COPY /bin/kill DESTINATION ${root}/bin)
  file(COPY ${prefix}/lib/systemd/system/pitchquiz-leaderboard.service DESTINATION ${root}/usr/lib/systemd/system)
  execute_process(COMMAND ${SYSTEMD_ANALYZE} verify --man=no --recursive-errors=no --root=${root}
                          /usr/lib/systemd/system/pitchquiz-leaderboard.service
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR out OR err)
    message(FATAL_ERROR "systemd-analyze verify (${rc}):\n${out}${err}")
  endif()
  execute_process(COMMAND ${SYSTEMD_ANALYZE} security --offline=yes --threshold=20 --no-pager
                          ${root}/usr/lib/systemd/system/pitchquiz-leaderboard.service
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCH "Overall exposure level for [^\n]*" overall "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "systemd-analyze security rates the unit above 2.0:\n${out}${err}")
  endif()
  message(STATUS "systemd-analyze: ${overall}")
else()
  message(STATUS "systemd-analyze not found (package systemd): the unit not verified")
endif()

# The server as its unit starts it.
execute_process(COMMAND sh ${SOURCE_DIR}/tests/install/ServiceCheck.sh ${prefix} ${WORK_DIR}/service
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed server failed its service check (${rc}):\n${out}${err}")
endif()
message(STATUS "${out}")
