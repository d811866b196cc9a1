# Installing and packaging. `cmake --install build/release --prefix PREFIX` lays
# the game out the freedesktop way:
#   PREFIX/bin/pitchquiz, pitchquiz-db, pitchquiz-save     (component game)
#   PREFIX/bin/pitchquiz-leaderboard                        (component server)
#   PREFIX/share/pitchquiz/...                              the assets
#   PREFIX/share/applications/pitchquiz.desktop             the menu entry
#   PREFIX/share/icons/hicolor/scalable/apps/pitchquiz.svg  the icon
#   PREFIX/share/doc/pitchquiz/README.md
# `cpack -G DEB` in the build directory makes two Debian packages from the
# components: pitchquiz (the game and its tools) and pitchquiz-leaderboard.

set(pq_assets ${PROJECT_SOURCE_DIR}/assets)

install(DIRECTORY ${pq_assets}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pitchquiz COMPONENT game
        PATTERN desktop EXCLUDE)
install(FILES ${pq_assets}/desktop/pitchquiz.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${pq_assets}/desktop/pitchquiz.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pitchquiz COMPONENT game)

set(CPACK_PACKAGE_NAME pitchquiz)
set(CPACK_PACKAGE_VENDOR "Pitch Quiz")
set(CPACK_PACKAGE_CONTACT "Pitch Quiz developers <pitchquiz@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Football trivia and card-collecting game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME pitchquiz)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME pitchquiz-leaderboard)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_GAME_DESCRIPTION "Pitch Quiz: the game, its database and save tools, its assets")
set(CPACK_COMPONENT_SERVER_DESCRIPTION "Pitch Quiz leaderboard server")
# The fonts the game draws with are found through fontconfig, not linked.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-roboto-unhinted | fonts-roboto | fonts-dejavu-core")
# Library dependencies are read from the binaries when dpkg-shlibdeps is there.
find_program(PQ_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PQ_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found (package dpkg-dev): Debian packages will list no library dependencies")
  set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libfontconfig1, ${CPACK_DEBIAN_GAME_PACKAGE_DEPENDS}")
endif()
include(CPack)
