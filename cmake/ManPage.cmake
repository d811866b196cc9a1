# cmake -DPROGRAM=... -DNAME=... -DSECTION=... -DSUMMARY=... -DVERSION=...
#       [-DSUBCOMMANDS=a,b] -DDESCRIPTION=FILE -DOUT=FILE.gz -DGZIP=... -P ManPage.cmake
# Writes the manual page of NAME from its own --help texts (and each
# subcommand's), so page and program cannot drift apart; DESCRIPTION is the
# written paragraph above them (roff). Compressed with gzip -9n, as Debian wants.
cmake_minimum_required(VERSION 3.25)

function(help_text out)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME} ${ARGN} --help failed (${rc}): ${err}")
  endif()
  # roff: backslashes and minus signs escaped, no line may start with a control character.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(TOUPPER "${NAME}" title)
file(READ ${DESCRIPTION} description)
string(REPLACE "-" "\\-" escaped_name "${NAME}")
help_text(main)
set(page ".TH ${title} ${SECTION} \"\" \"Pitch Quiz ${VERSION}\" \"Pitch Quiz\"
.SH NAME
${escaped_name} \\- ${SUMMARY}
.SH DESCRIPTION
${description}.SH OPTIONS
The program's own \\fB\\-\\-help\\fR text:
.PP
.nf
${main}.fi
")
string(REPLACE "," ";" SUBCOMMANDS "${SUBCOMMANDS}")
foreach(command IN LISTS SUBCOMMANDS)
  help_text(sub ${command})
  string(APPEND page ".SS ${command}\n.nf\n${sub}.fi\n")
endforeach()
string(APPEND page ".SH SEE ALSO\n\\fBpitchquiz\\fR(6), \\fBpitchquiz\\-db\\fR(6), \\fBpitchquiz\\-save\\fR(6), \\fBpitchquiz\\-sim\\fR(6), \\fBpitchquiz\\-leaderboard\\fR(1)\n")

get_filename_component(plain ${OUT} NAME_WLE)
get_filename_component(dir ${OUT} DIRECTORY)
file(WRITE ${dir}/${plain} "${page}")
execute_process(COMMAND ${GZIP} -9nf ${dir}/${plain} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${dir}/${plain}")
endif()
