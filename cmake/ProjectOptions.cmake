# Shared compile settings and the helper that lets every folder pick up its
# sub-folders without a central list to edit.
option(PQ_WERROR "Treat compiler warnings as errors" OFF)

add_library(pq_options INTERFACE)
target_compile_options(pq_options INTERFACE -Wall -Wextra -Wpedantic)
if(PQ_WERROR)
  target_compile_options(pq_options INTERFACE -Werror)
endif()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt,
# in name order.
function(pq_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The hardening a distribution builds with (lintian checks the packages for it):
# stack protection, position-independent executables, full RELRO with
# immediate binding, and fortified C library calls where optimising (fortify
# needs it; the debug build's sanitizers check those calls themselves).
option(PQ_HARDENING "Build with stack protection, PIE, full RELRO and fortified calls" ON)
if(PQ_HARDENING)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
# No builder paths in the binaries: source and build folders are written relative.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
