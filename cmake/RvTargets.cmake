# SPDX-License-Identifier: GPL-3.0-or-later
# Shared settings for the targets of this project.

if(RV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code; Qt and the test libraries come in as
# system headers and are not affected.
function(rv_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Wno-missing-field-initializers)
  if(RV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC's flow analysis reports bounds and uninitialized reads it cannot prove once the
  # sanitizers instrument the code (known false positives, here through calls by member
  # pointer); the sanitizers check those accesses at run time instead.
  if(RV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-maybe-uninitialized)
  endif()
endfunction()

# A library of ours: rv_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...]).
# Headers are included as "<folder>/<file>.h" from src/.
function(rv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  rv_warnings(${name})
endfunction()

# A program of ours: rv_program(name SOURCES ... LIBS ...).
function(rv_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  rv_warnings(${name})
endfunction()

# Fuzzing builds instrument our code for libFuzzer's coverage, with the sanitizers.
if(RV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
