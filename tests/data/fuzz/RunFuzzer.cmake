# Run by ctest: configures and builds the player-file fuzzer with clang into
# BUILD_DIR, then fuzzes for SECONDS seconds from the seed corpus. Fails on any
# finding.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=... -DSECONDS=... -P RunFuzzer.cmake
foreach(var SOURCE_DIR BUILD_DIR CLANGXX SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja
          -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the fuzzer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the fuzzer failed")
endif()

# New inputs go to a scratch corpus; the committed seeds stay as they are.
set(work ${BUILD_DIR}/corpus)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(
  COMMAND ${BUILD_DIR}/player_file_fuzzer -max_total_time=${SECONDS} -timeout=10
          -rss_limit_mb=1024 -max_len=4096 -print_final_stats=1
          -artifact_prefix=${BUILD_DIR}/ ${work} ${SOURCE_DIR}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (see ${BUILD_DIR}/crash-*)")
endif()
