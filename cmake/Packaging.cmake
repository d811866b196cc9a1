# Installing and packaging. `cmake --install build/release --prefix PREFIX` lays
# the game out the freedesktop way:
#   PREFIX/bin/pitchquiz, pitchquiz-db, pitchquiz-save, pitchquiz-sim  (component game)
#   PREFIX/share/pitchquiz/...                              the assets
#   PREFIX/share/locale/LANG/LC_MESSAGES/pitchquiz.mo       the translations (po/)
#   PREFIX/share/applications/pitchquiz.desktop             the menu entry
#   PREFIX/share/metainfo/ID.metainfo.xml                   the software centre's entry
#   PREFIX/share/icons/hicolor/{scalable,256x256}/apps/     the icon
#   PREFIX/share/man/man6/*.6.gz                            the manual pages
#   PREFIX/share/doc/pitchquiz/                             README, copyright, changelog
#   PREFIX/bin/pitchquiz-leaderboard                        (component server), with its
#   PREFIX/lib/systemd/system/pitchquiz-leaderboard.service, PREFIX/etc/pitchquiz-leaderboard/,
#   PREFIX/etc/logrotate.d/, PREFIX/share/man/man1/, PREFIX/share/doc/pitchquiz-leaderboard/
# `cpack -G DEB` in the build directory makes two Debian packages from the
# components: pitchquiz (the game and its tools, in /usr/games) and
# pitchquiz-leaderboard (the server and its service, configuration in /etc).

set(PQ_MAINTAINER "The Pitch Quiz maintainers <maintainers@users.noreply.c-seed-f38b2dc4.example>"
    CACHE STRING "Maintainer of the Debian packages and signer of their changelog: NAME <ADDRESS>")
set(PQ_HOMEPAGE "https://pitchquiz.org" CACHE STRING "The project's home page (packages, software centre entry)")
set(PQ_SCREENSHOT_URL "${PQ_HOMEPAGE}/screenshots/${PROJECT_VERSION}" CACHE STRING
    "Where the screenshots made at build time (build/screenshots) are published, for the software centre entry")
set(PQ_APPSTREAM_ID "org.pitchquiz.pitchquiz")
# The day of this version's release: the changelog and the software centre entry.
set(PQ_RELEASE_DATE "2026-12-26")
set(PQ_RELEASE_DATE_RFC2822 "Sat, 26 Dec 2026 00:00:00 +0000")

set(pq_assets ${PROJECT_SOURCE_DIR}/assets)
set(pq_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(pq_generated ${PROJECT_BINARY_DIR}/packaging)
find_program(PQ_GZIP gzip REQUIRED)

install(DIRECTORY ${pq_assets}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pitchquiz COMPONENT game
        PATTERN desktop EXCLUDE)
install(FILES ${pq_assets}/desktop/pitchquiz.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${pq_assets}/desktop/pitchquiz.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)

# The software centre's entry.
configure_file(${pq_packaging}/appstream/pitchquiz.metainfo.xml.in
               ${pq_generated}/${PQ_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${pq_generated}/${PQ_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)

# Its screenshots, drawn by the game itself headless from the source tree's assets.
set(pq_shots_dir ${PROJECT_BINARY_DIR}/screenshots)
set(pq_shots)
set(pq_menu_script ${pq_packaging}/appstream/menu-shot.txt)
foreach(shot "menu;0;10;--script;${pq_menu_script}" "guess;1;200" "higher-lower;2;200" "gallery;60;60")
  list(POP_FRONT shot name scene frames)
  add_custom_command(OUTPUT ${pq_shots_dir}/${name}.png
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${pq_shots_dir}/data-${name}
                     COMMAND $<TARGET_FILE:pitchquiz> --headless --mute --lang en --seed 7 --scene ${scene}
                             --data-dir ${pq_shots_dir}/data-${name} ${shot} --frames ${frames}
                             --screenshot ${pq_shots_dir}/${name}.png > ${pq_shots_dir}/${name}.log
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${pq_shots_dir}/data-${name}
                     DEPENDS pitchquiz ${pq_menu_script}
                     COMMENT "Screenshot ${name}.png for the software centre entry")
  list(APPEND pq_shots ${pq_shots_dir}/${name}.png)
endforeach()
file(MAKE_DIRECTORY ${pq_shots_dir})
# Part of every optimised build; the debug build makes them on request
# (`cmake --build --preset debug --target pitchquiz_screenshots`), sparing its
# sanitizers four runs.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_custom_target(pitchquiz_screenshots DEPENDS ${pq_shots})
else()
  add_custom_target(pitchquiz_screenshots ALL DEPENDS ${pq_shots})
endif()

# Manual pages, made from each program's --help (cmake/ManPage.cmake).
function(pq_man_page target section summary component)
  cmake_parse_arguments(ARG "" "" "SUBCOMMANDS" ${ARGN})
  set(page ${pq_generated}/man/${target}.${section}.gz)
  string(REPLACE ";" "," subcommands "${ARG_SUBCOMMANDS}")
  add_custom_command(OUTPUT ${page}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${pq_generated}/man
                     COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target}
                             -DSECTION=${section} "-DSUMMARY=${summary}" -DVERSION=${PROJECT_VERSION}
                             "-DSUBCOMMANDS=${subcommands}" -DDESCRIPTION=${pq_packaging}/man/${target}.txt
                             -DOUT=${page} -DGZIP=${PQ_GZIP} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
                     DEPENDS ${target} ${pq_packaging}/man/${target}.txt ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
                     COMMENT "Manual page ${target}(${section})" VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()
pq_man_page(pitchquiz 6 "a football trivia and card-collecting game" game)
pq_man_page(pitchquiz-db 6 "make, import and check the Pitch Quiz player database" game
            SUBCOMMANDS generate import check)
pq_man_page(pitchquiz-save 6 "print and write Pitch Quiz save files" game SUBCOMMANDS dump write)
pq_man_page(pitchquiz-sim 6 "run Pitch Quiz rounds and pack openings headless" game SUBCOMMANDS guess packs)
pq_man_page(pitchquiz-leaderboard 1 "the Pitch Quiz leaderboard server" server)

# Each package's copyright and changelog (compressed as Debian wants: gzip -9n).
function(pq_package_docs component package)
  set(CPACK_PACKAGE_NAME_FOR_CHANGELOG ${package})
  # (a native package's changelog: the version has no Debian revision)
  configure_file(${pq_packaging}/debian/changelog.in ${pq_generated}/${package}/changelog @ONLY)
  execute_process(COMMAND ${PQ_GZIP} -9nf ${pq_generated}/${package}/changelog COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${pq_packaging}/debian/copyright ${pq_generated}/${package}/copyright @ONLY)
  install(FILES ${pq_generated}/${package}/copyright ${pq_generated}/${package}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()
pq_package_docs(game pitchquiz)
pq_package_docs(server pitchquiz-leaderboard)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pitchquiz COMPONENT game)

# The server's service: the unit, its configuration, log rotation, the seed of
# the leaderboard node and the server's documentation.
set(pq_systemd ${pq_packaging}/systemd)
set(PQ_SYSTEMD_UNITDIR "lib/systemd/system" CACHE STRING "Where the service unit is installed, below the prefix")
install(FILES ${pq_systemd}/pitchquiz-leaderboard.service DESTINATION ${PQ_SYSTEMD_UNITDIR} COMPONENT server)
install(FILES ${pq_systemd}/pitchquiz-leaderboard.conf DESTINATION ${CMAKE_INSTALL_SYSCONFDIR}/pitchquiz-leaderboard
        COMPONENT server)
install(FILES ${pq_systemd}/pitchquiz-leaderboard.logrotate DESTINATION ${CMAKE_INSTALL_SYSCONFDIR}/logrotate.d
        RENAME pitchquiz-leaderboard COMPONENT server)
install(FILES ${pq_assets}/leaderboard/house.json DESTINATION ${CMAKE_INSTALL_DATADIR}/pitchquiz-leaderboard
        COMPONENT server)
install(FILES ${PROJECT_SOURCE_DIR}/docs/leaderboard-server.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pitchquiz-leaderboard COMPONENT server)

set(CPACK_PACKAGE_NAME pitchquiz)
set(CPACK_PACKAGE_VENDOR "The Pitch Quiz developers")
set(CPACK_PACKAGE_CONTACT "${PQ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PQ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PQ_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME pitchquiz)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME pitchquiz-leaderboard)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
# Each package's synopsis is its description's first line (CPack adds no
# summary of its own while CPACK_PACKAGE_DESCRIPTION_SUMMARY is left unset);
# paragraphs are separated by an empty line.
set(CPACK_DEBIAN_GAME_DESCRIPTION "Football trivia and card-collecting game
Guess the footballer from a card that uncovers itself hint by hint, call
higher or lower on the next card's attribute, spell the players of six
league quizzes, open packs of cards for a collection and put the best scores
on an online leaderboard.

The package holds the game, its generated player database, and the tools
pitchquiz-db (the player database), pitchquiz-save (save files) and
pitchquiz-sim (rounds run headless).")
set(CPACK_DEBIAN_SERVER_DESCRIPTION "Leaderboard server for the Pitch Quiz game
A realtime JSON database over HTTP with event streams, storing in SQLite or
PostgreSQL, that keeps the online leaderboard of Pitch Quiz players.

The package runs it as the systemd service pitchquiz-leaderboard, on
loopback, configured in /etc/pitchquiz-leaderboard, with its store in
/var/lib/pitchquiz-leaderboard.")
set(CPACK_COMPONENT_GAME_DESCRIPTION "${CPACK_DEBIAN_GAME_DESCRIPTION}")
set(CPACK_COMPONENT_SERVER_DESCRIPTION "${CPACK_DEBIAN_SERVER_DESCRIPTION}")
# The server's configuration files are the administrator's; the service is
# enabled and started on installation, as Debian's own services are.
configure_file(${pq_packaging}/debian/conffiles ${pq_generated}/server-control/conffiles COPYONLY)
foreach(script postinst prerm postrm)
  file(COPY ${pq_packaging}/debian/${script} DESTINATION ${pq_generated}/server-control
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${pq_generated}/server-control/conffiles;${pq_generated}/server-control/postinst;${pq_generated}/server-control/prerm;${pq_generated}/server-control/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's places, which a prefix install does not use: the game's programs in
# /usr/games, the configuration in /etc (cmake/DebianLayout.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake)
# The fonts the game draws with are found through fontconfig, not linked; libcurl
# is opened at the first board on a server (services/cloud/CurlLibrary.h), so
# dpkg-shlibdeps cannot see it either.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libcurl4, fonts-roboto-unhinted | fonts-roboto | fonts-dejavu-core")
# Library dependencies are read from the binaries when dpkg-shlibdeps is there.
find_program(PQ_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PQ_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found (package dpkg-dev): Debian packages will list no library dependencies")
  set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libfontconfig1, ${CPACK_DEBIAN_GAME_PACKAGE_DEPENDS}")
endif()
include(CPack)
