# SPDX-License-Identifier: GPL-3.0-or-later
# Which libraries each command loads: the commands on plug-in files and plain script runs
# start with Qt Core alone and without libedit, the others with the GUI libraries they need. The dynamic loader
# names every library it loads (LD_DEBUG=libs). Run with -DRVPLG=... -DSAMPLE=... -DWORK=...

set(failures "")
file(WRITE ${WORK}/hello.vbs "WScript.Echo \"Hello\"\n")
execute_process(COMMAND ${RVPLG} dump ${SAMPLE} OUTPUT_FILE ${WORK}/libraries.json)

# loads(NAME GUI yes|no COMMAND args...)
function(loads name)
  cmake_parse_arguments(ARG "" "GUI" "COMMAND" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ${RVPLG} ${ARG_COMMAND}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE loader)
  string(FIND "${loader}" "libQt6Gui.so" gui)
  string(FIND "${loader}" "libQt6Core.so" core)
  string(FIND "${loader}" "libedit.so" edit)
  if(NOT status EQUAL 0)
    list(APPEND failures "${name}: status ${status}")
  elseif(core EQUAL -1)
    list(APPEND failures "${name}: Qt Core was not loaded")
  elseif(ARG_GUI AND gui EQUAL -1)
    list(APPEND failures "${name}: Qt Gui was not loaded")
  elseif(NOT ARG_GUI AND NOT gui EQUAL -1)
    list(APPEND failures "${name}: Qt Gui was loaded")
  elseif(NOT ARG_GUI AND NOT edit EQUAL -1)
    list(APPEND failures "${name}: libedit was loaded")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

loads(info GUI no COMMAND info ${SAMPLE})
loads(dump GUI no COMMAND dump ${SAMPLE})
loads(build GUI no COMMAND build ${WORK}/libraries.json ${WORK}/libraries.rvplg)
loads(script GUI no COMMAND script ${SAMPLE})
loads(vbs GUI no COMMAND vbs ${WORK}/hello.vbs)
loads(menu GUI yes COMMAND menu ${SAMPLE})

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
