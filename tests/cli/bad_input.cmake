# SPDX-License-Identifier: GPL-3.0-or-later
# rvplg fed bad input and faults: each case runs the tool and checks its exit status and what
# it wrote (standard output and error together). Run with -DRVPLG=... -DDATA=... -DWORK=...
# -DSAMPLE=...

set(failures "")

# case(NAME STATUS n OUTPUT regex [NOT_OUTPUT regex] [INPUT file] COMMAND args...)
# (An unmatched square bracket would join list items: a regex matches one with ".".)
function(case name)
  cmake_parse_arguments(ARG "" "STATUS;OUTPUT;NOT_OUTPUT;INPUT" "COMMAND" ${ARGN})
  set(input_args "")
  if(ARG_INPUT)
    set(input_args INPUT_FILE ${ARG_INPUT})
  endif()
  execute_process(COMMAND ${ARG_COMMAND} ${input_args} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(NOT status STREQUAL ARG_STATUS)
    list(APPEND failures "${name}: status ${status}, expected ${ARG_STATUS}: ${text}")
  elseif(NOT text MATCHES "${ARG_OUTPUT}")
    list(APPEND failures "${name}: output does not match \"${ARG_OUTPUT}\": ${text}")
  elseif(ARG_NOT_OUTPUT AND text MATCHES "${ARG_NOT_OUTPUT}")
    list(APPEND failures "${name}: output matches \"${ARG_NOT_OUTPUT}\": ${text}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

string(ASCII 27 escape)

# Unbounded inputs end with a clear error.
case(info_dev_zero STATUS 1 OUTPUT "^Cannot read file \"/dev/zero\": it is larger than 256 MB"
     COMMAND ${RVPLG} info /dev/zero)
case(dump_dev_urandom STATUS 1 OUTPUT "^Cannot read file \"/dev/urandom\": it is larger than 256 MB"
     COMMAND ${RVPLG} dump /dev/urandom)
case(build_dev_zero STATUS 1 OUTPUT "^Cannot read file \"/dev/zero\": it is larger than 64 MB"
     COMMAND ${RVPLG} build /dev/zero ${WORK}/never.rvplg)

# JSON that is not JSON.
file(WRITE ${WORK}/x41.json "{\"PlugInName\": \"\\x41\"}")
case(json_escape STATUS 1 OUTPUT "^Invalid JSON at offset 16: invalid escape sequence in a string\n$"
     COMMAND ${RVPLG} build ${WORK}/x41.json ${WORK}/never.rvplg)
string(ASCII 1 control)
file(WRITE ${WORK}/control.json "{\"PlugInName\": \"a${control}\"}")
case(json_control_character STATUS 1 OUTPUT "^Invalid JSON at offset 17: control character in a string\n$"
     COMMAND ${RVPLG} build - ${WORK}/never.rvplg INPUT ${WORK}/control.json)

# Texts from files reach the terminal with their control characters escaped.
execute_process(COMMAND ${RVPLG} build ${DATA}/control-characters.json ${WORK}/control.rvplg)
case(info_escapes STATUS 0 OUTPUT "Name:     Red\\\\x1B.31m\nID:.*Creator:  two\\\\x0Alines\n"
     NOT_OUTPUT "${escape}" COMMAND ${RVPLG} info ${WORK}/control.rvplg)
case(menu_escapes STATUS 0 OUTPUT "^Beep\\\\x07\n$" COMMAND ${RVPLG} menu ${WORK}/control.rvplg)
file(WRITE ${WORK}/key.json "{\"\\u001b[2J\": 1}")
case(error_escapes STATUS 1 OUTPUT "^Property \\\\x1B.2J does not exist\n$"
     COMMAND ${RVPLG} build ${WORK}/key.json ${WORK}/never.rvplg)

# Menu pictures are 16 by 16: a build refuses other sizes, also those of a file that has them
# (which still reads and dumps); a file with an invalid ID is refused.
case(dump_picture_8_wide STATUS 0 OUTPUT "\"Images\""
     COMMAND ${RVPLG} dump ${DATA}/demo-picture-8-wide.rvplg)
execute_process(COMMAND ${RVPLG} dump ${DATA}/demo-picture-8-wide.rvplg
                OUTPUT_FILE ${WORK}/demo-picture-8-wide.json)
case(build_picture_8_wide STATUS 1
     OUTPUT "^Invalid value of property Images.0.: the picture is 8 by 16; menu pictures are 16 by 16\n$"
     COMMAND ${RVPLG} build ${WORK}/demo-picture-8-wide.json ${WORK}/never.rvplg)
case(build_picture_17_by_16 STATUS 1
     OUTPUT "^Invalid value of property Images.0.: the picture is 17 by 16; menu pictures are 16 by 16\n$"
     COMMAND ${RVPLG} build ${DATA}/picture-17-by-16.json ${WORK}/never.rvplg)
case(invalid_plug_in_id STATUS 1 OUTPUT "^Error reading TSendPlugIn.PlugInID: Invalid property value\n$"
     COMMAND ${RVPLG} info ${DATA}/demo-bad-id.rvplg)

# Only the tool's own message, not Qt's image reader warnings.
case(no_qt_messages STATUS 1
     OUTPUT "^Invalid value of property Images\\[0\\]: expected a PNG picture in base64\n$"
     COMMAND ${RVPLG} build ${DATA}/huge-picture.json ${WORK}/never.rvplg)
case(no_libpng_messages STATUS 1
     OUTPUT "^Invalid value of property Images.0.: expected a PNG picture in base64\n$"
     COMMAND ${RVPLG} build ${DATA}/picture-bad-header.json ${WORK}/never.rvplg)

# A menu whose script fails prints the error, naming the place as the author wrote it, and
# ends with status 1: an OnExecute error, a script that does not load, an OnUpdate error that
# Ctrl shows.
file(WRITE ${WORK}/failing.json [=[{"Items": [{"Caption": "Folders", "Items": [{"Caption":
  "Documents", "OnExecuteEnabled": true, "OnExecuteCode": "a = 1\n  x = 1 / 0",
  "OnUpdateEnabled": true, "OnUpdateCode": "Err.Raise 5"}]}]}]=])
execute_process(COMMAND ${RVPLG} build ${WORK}/failing.json ${WORK}/failing.rvplg)
case(menu_execute_error STATUS 1
     OUTPUT "After clicking Folders/Documents:.*in OnExecute of \"Folders/Documents\" on Line 2, Col 2\n"
     COMMAND ${RVPLG} menu ${WORK}/failing.rvplg --click Folders/Documents)
case(menu_update_error_with_ctrl STATUS 1
     OUTPUT "in OnUpdate of \"Folders/Documents\" on Line 1, Col 0\n"
     COMMAND ${RVPLG} menu ${WORK}/failing.rvplg --ctrl)
file(WRITE ${WORK}/not-loading.json [=[{"GlobalCode": "Dim a\nIf Then", "Items": [{"Caption": "A"}]}]=])
execute_process(COMMAND ${RVPLG} build ${WORK}/not-loading.json ${WORK}/not-loading.rvplg)
case(menu_load_error STATUS 1 OUTPUT "Error .Microsoft VBScript compilation error. in the global script on Line 2, Col 3\n"
     COMMAND ${RVPLG} menu ${WORK}/not-loading.rvplg)

# A script that runs on and on is stopped by --timeout; none by default.
file(WRITE ${WORK}/endless.vbs "Do\nLoop\n")
case(vbs_timeout STATUS 1 OUTPUT "endless.vbs: Microsoft VBScript runtime error\n.*Description: Script timed out"
     COMMAND ${RVPLG} vbs --timeout 1 ${WORK}/endless.vbs)
case(vbs_timeout_not_a_number STATUS 2 OUTPUT "--timeout takes a number of seconds"
     COMMAND ${RVPLG} vbs --timeout soon ${WORK}/endless.vbs)

# Usage: every command takes --help; wrong usage ends with status 2.
case(vbs_help STATUS 0 OUTPUT "^Usage: rvplg vbs " COMMAND ${RVPLG} vbs --help)
case(build_help STATUS 0 OUTPUT "^Usage: rvplg build " COMMAND ${RVPLG} build -h)
case(vbs_without_file STATUS 2 OUTPUT "no script file given" COMMAND ${RVPLG} vbs)
case(info_without_file STATUS 2 OUTPUT "expected 1 argument" COMMAND ${RVPLG} info)
case(unknown_command STATUS 2 OUTPUT "unknown command" COMMAND ${RVPLG} frobnicate)
case(no_command STATUS 2 OUTPUT "Usage: rvplg COMMAND" COMMAND ${RVPLG})

# A write past the file-size limit: the system's reason, and the previous file stays whole.
find_program(PRLIMIT prlimit)
if(PRLIMIT)
  string(REPEAT "x" 100000 code)
  file(WRITE ${WORK}/big.json "{\"GlobalCode\": \"${code}\"}")
  file(COPY_FILE ${SAMPLE} ${WORK}/kept.rvplg)
  case(file_too_large STATUS 1 OUTPUT "^File too large\n$"
       COMMAND ${PRLIMIT} --fsize=65536 ${RVPLG} build ${WORK}/big.json ${WORK}/kept.rvplg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAMPLE} ${WORK}/kept.rvplg
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND failures "file_too_large: the previous file was damaged")
  endif()
  # A script's text file likewise: the write fails with "Disk full", the old text stays.
  file(WRITE ${WORK}/kept.txt "old text")
  file(WRITE ${WORK}/too_large.vbs
       "Set f = CreateObject(\"Scripting.FileSystemObject\").CreateTextFile(\"${WORK}/kept.txt\")\n"
       "f.Write String(100000, \"x\")\n"
       "f.Close\n")
  case(text_file_too_large STATUS 1 OUTPUT "Line: 2, Column: 0\n  Description: Disk full\n  Number: 61"
       COMMAND ${PRLIMIT} --fsize=65536 ${RVPLG} vbs ${WORK}/too_large.vbs)
  file(READ ${WORK}/kept.txt kept)
  if(NOT kept STREQUAL "old text")
    list(APPEND failures "text_file_too_large: the previous file was damaged")
  endif()
endif()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
