# SPDX-License-Identifier: GPL-3.0-or-later
execute_process(COMMAND ${RVPLG} dump ${SAMPLE} OUTPUT_FILE ${WORK}/sample.json RESULT_VARIABLE dumped)
if(NOT dumped EQUAL 0)
  message(FATAL_ERROR "dump failed: ${dumped}")
endif()
execute_process(COMMAND ${RVPLG} build - ${WORK}/rebuilt.rvplg INPUT_FILE ${WORK}/sample.json
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "build failed: ${built}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAMPLE} ${WORK}/rebuilt.rvplg RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the rebuilt plug-in differs from the sample")
endif()
