# The web build's toolchain: Debian's emscripten, with the C libraries the web
# front end links found only in the prefix tools/setup/web-deps.sh builds
# (PQ_WEB_PREFIX; by default the newest complete one in the user's cache).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The code throws and catches (file errors, parse errors): C++ exceptions on,
# where emscripten leaves them off by default. cmake/web-include stands in for
# the C++20 headers Debian's emscripten lacks.
# (clang then names them std::experimental and warns that LLVM 15 drops them.)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${CMAKE_CURRENT_LIST_DIR}/web-include -Wno-deprecated-experimental-coroutine")
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

if(NOT PQ_WEB_PREFIX AND DEFINED ENV{PQ_WEB_PREFIX})
  set(PQ_WEB_PREFIX "$ENV{PQ_WEB_PREFIX}")
endif()
if(NOT PQ_WEB_PREFIX)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(_pq_cache "$ENV{XDG_CACHE_HOME}/pitchquiz-web")
  else()
    set(_pq_cache "$ENV{HOME}/.cache/pitchquiz-web")
  endif()
  file(GLOB _pq_done LIST_DIRECTORIES false "${_pq_cache}/*/.complete")
  set(_pq_newest "")
  foreach(_pq_marker IN LISTS _pq_done)
    if(NOT _pq_newest OR "${_pq_marker}" IS_NEWER_THAN "${_pq_newest}")
      set(_pq_newest "${_pq_marker}")
    endif()
  endforeach()
  if(_pq_newest)
    get_filename_component(PQ_WEB_PREFIX "${_pq_newest}" DIRECTORY)
  endif()
endif()
if(NOT PQ_WEB_PREFIX OR NOT EXISTS "${PQ_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "The web libraries are not built: run tools/setup/web-deps.sh (or give -DPQ_WEB_PREFIX=DIR)")
endif()
set(PQ_WEB_PREFIX "${PQ_WEB_PREFIX}" CACHE PATH "The web libraries (tools/setup/web-deps.sh)" FORCE)
# Searched before emscripten's own sysroot, whose SDL2 package stands for the
# downloadable port (refused by Debian's frozen cache).
list(PREPEND CMAKE_FIND_ROOT_PATH "${PQ_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${PQ_WEB_PREFIX}")
set(SDL2_DIR "${PQ_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "SDL2 built for the web" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${PQ_WEB_PREFIX}/lib/pkgconfig:${PQ_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The header-only libraries come from Debian's own packages (nlohmann-json3-dev,
# libcli11-dev): their headers and package files are linked into a folder of the
# build tree that the search may see, never the host's whole /usr/include.
set(_pq_host "${CMAKE_BINARY_DIR}/web-host")
foreach(_pq_headers nlohmann CLI)
  if(NOT EXISTS "/usr/include/${_pq_headers}")
    message(FATAL_ERROR "/usr/include/${_pq_headers} is missing: run tools/setup/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY "${_pq_host}/include")
  file(CREATE_LINK "/usr/include/${_pq_headers}" "${_pq_host}/include/${_pq_headers}" SYMBOLIC)
endforeach()
foreach(_pq_package nlohmann_json CLI11)
  file(GLOB _pq_files "/usr/share/cmake/${_pq_package}/*.cmake")
  file(COPY ${_pq_files} DESTINATION "${_pq_host}/share/cmake/${_pq_package}")
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH "${_pq_host}")
