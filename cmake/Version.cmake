# The version and build every executable prints with --version and the game's
# log carries in its run header. The build is the commit the tree was configured
# from and the build type; packagers may set PQ_BUILD_ID (a distribution's
# revision, say) instead.
set(PQ_BUILD_ID "" CACHE STRING "Build identifier printed by --version (empty: the git commit and build type)")
if(PQ_BUILD_ID)
  set(PQ_BUILD ${PQ_BUILD_ID})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --short=10 HEAD
                  OUTPUT_VARIABLE pq_commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE pq_git_rc)
  if(NOT pq_git_rc EQUAL 0 OR NOT pq_commit)
    set(pq_commit "unknown commit")
  endif()
  string(TOLOWER "${CMAKE_BUILD_TYPE}" pq_build_type)
  if(NOT pq_build_type)
    set(pq_build_type "default")
  endif()
  set(PQ_BUILD "${pq_commit} ${pq_build_type}")
endif()

# pq_version_definitions(SOURCE...): the version texts as PQ_VERSION and PQ_BUILD
# for just these files, so a new build id recompiles nothing else.
function(pq_version_definitions)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS PQ_VERSION="${PROJECT_VERSION}"
                                                                  PQ_BUILD="${PQ_BUILD}")
endfunction()
