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
