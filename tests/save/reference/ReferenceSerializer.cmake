# pq_add_save_reference(TARGET): builds the C# reference serializer with
# Debian's mono compiler into ${CMAKE_CURRENT_BINARY_DIR}/reference/PitchQuiz.exe
# (the assembly's name is the library name the save files carry). Sets
# PQ_SAVE_REFERENCE_EXE and PQ_MONO in the caller's scope, empty when mono is
# not installed.
function(pq_add_save_reference target)
  find_program(PQ_MCS_PROGRAM mcs)
  find_program(PQ_MONO_PROGRAM mono)
  if(NOT PQ_MCS_PROGRAM OR NOT PQ_MONO_PROGRAM)
    message(STATUS "mono not found: the save-file reference serializer is not built")
    set(PQ_SAVE_REFERENCE_EXE "" PARENT_SCOPE)
    set(PQ_MONO "" PARENT_SCOPE)
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/tests/save/reference/ReferenceSerializer.cs)
  set(exe ${CMAKE_CURRENT_BINARY_DIR}/reference/PitchQuiz.exe)
  add_custom_command(OUTPUT ${exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/reference
    COMMAND ${PQ_MCS_PROGRAM} -nologo -optimize+ -out:${exe} ${source}
    DEPENDS ${source}
    COMMENT "Building the save-file reference serializer")
  add_custom_target(${target} ALL DEPENDS ${exe})
  set(PQ_SAVE_REFERENCE_EXE ${exe} PARENT_SCOPE)
  set(PQ_MONO ${PQ_MONO_PROGRAM} PARENT_SCOPE)
endfunction()
