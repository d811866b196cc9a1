# Fails unless every catalogue translates every text marked in the sources, with
# nothing fuzzy or untranslated: gathers the texts afresh with xgettext, then
# msgcmp (each text has a translation) and msgfmt --check --statistics (the
# catalogue is well formed and complete).
string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(fresh ${WORK_DIR}/marked.pot)
execute_process(COMMAND ${XGETTEXT} ${OPTIONS} -o ${fresh} ${SOURCES} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${errors}")
endif()
set(problems "")
foreach(lang IN LISTS LANGUAGES)
  set(po ${SOURCE_DIR}/po/${lang}.po)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" stats)
  message(STATUS "${lang}: ${stats}")
  if(NOT status EQUAL 0 OR stats MATCHES "untranslated|fuzzy")
    string(APPEND problems "po/${lang}.po is not complete: ${stats}\n")
  endif()
  execute_process(COMMAND ${MSGCMP} ${po} ${fresh} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(APPEND problems "po/${lang}.po lacks texts marked in the code (run the po-update target):\n${err}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
