# Run by ctest: configures and builds a fuzzer project with clang into BUILD_DIR,
# then runs its FUZZER for SECONDS seconds from the project's seed corpus
# (SOURCE_DIR/corpus), inputs up to MAX_LEN bytes. Fails on any finding.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=... -DFUZZER=... -DMAX_LEN=... -DSECONDS=... -P RunFuzzer.cmake
foreach(var SOURCE_DIR BUILD_DIR CLANGXX FUZZER MAX_LEN SECONDS)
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
  COMMAND ${BUILD_DIR}/${FUZZER} -max_total_time=${SECONDS} -timeout=10
          -rss_limit_mb=1024 -max_len=${MAX_LEN} -print_final_stats=1
          -artifact_prefix=${BUILD_DIR}/ ${work} ${SOURCE_DIR}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (see ${BUILD_DIR}/crash-*)")
endif()
