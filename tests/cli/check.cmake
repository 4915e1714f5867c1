# SPDX-License-Identifier: GPL-3.0-or-later
# rvplg check as scripts and CI run it: the report forms and the exit status. Run with
# -DRVPLG=... -DDATA=... -DWORK=... -DSAMPLES=...

set(failures "")

# case(NAME STATUS n OUTPUT regex COMMAND args...): output is standard output and error together.
function(case name)
  cmake_parse_arguments(ARG "" "STATUS;OUTPUT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${ARG_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(NOT status STREQUAL ARG_STATUS)
    list(APPEND failures "${name}: status ${status}, expected ${ARG_STATUS}: ${text}")
  elseif(NOT text MATCHES "${ARG_OUTPUT}")
    list(APPEND failures "${name}: output does not match \"${ARG_OUTPUT}\": ${text}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${RVPLG} build ${DATA}/check_faults.json ${WORK}/faults.rvplg
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "could not build the plug-in with faults")
endif()

case(samples_clean STATUS 0 OUTPUT "^$"
     COMMAND ${RVPLG} check ${SAMPLES}/demo.rvplg ${SAMPLES}/send-selection.rvplg --werror)
case(text STATUS 0
     OUTPUT "^[^\n]*faults.rvplg: OnExecute of \"Folders/Documents\":2:9: warning: Application has no member 'Sned' \\[unknown-member\\]\n[^\n]*faults.rvplg: OnExecute of \"Folders/Documents\":3:8: warning: 'totl' is not declared: declare it with Dim or correct the name \\[undeclared\\]\n$"
     COMMAND ${RVPLG} check ${WORK}/faults.rvplg)
case(werror STATUS 1 OUTPUT "unknown-member"
     COMMAND ${RVPLG} check --werror ${WORK}/faults.rvplg)
case(json STATUS 0
     OUTPUT "\"check\": \"unknown-member\",\n *\"column\": 9,\n *\"file\": \"[^\"]*faults.rvplg\",\n *\"line\": 2,"
     COMMAND ${RVPLG} check --format json ${WORK}/faults.rvplg)
case(sarif STATUS 0
     OUTPUT "\"ruleId\": \"undeclared\".*\"name\": \"rvplg check\".*\"version\": \"2.1.0\""
     COMMAND ${RVPLG} check --format sarif ${WORK}/faults.rvplg)
case(vbs_hint STATUS 0 OUTPUT "check_hint.vbs:1:11: hint: Parameter 'who' is never used"
     COMMAND ${RVPLG} check --werror ${DATA}/check_hint.vbs)
# A file that does not compile is an error, whatever else was found.
file(WRITE ${WORK}/broken.vbs "If x Then\n")
case(syntax_error STATUS 1 OUTPUT "broken.vbs:2:1: error: Expected 'End' \\(compile error 1014\\) \\[syntax\\]"
     COMMAND ${RVPLG} check ${WORK}/broken.vbs)
case(missing_file STATUS 1 OUTPUT "missing.rvplg"
     COMMAND ${RVPLG} check ${WORK}/missing.rvplg)
case(bad_format STATUS 2 OUTPUT "unknown format \"xml\""
     COMMAND ${RVPLG} check --format xml ${WORK}/faults.rvplg)

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
