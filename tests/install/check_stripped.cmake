# Checks that no library or program in TREE carries debug information: each
# ELF or PE file's section headers, as OBJDUMP lists them, name no .debug_
# section. Import libraries and static archives are left out, and so are the
# symbol files whose names match SYMBOL_FILES (a regular expression), which
# hold the debug information the binaries do not.
#
#   cmake -DTREE=<dir> -DOBJDUMP=<objdump> [-DSYMBOL_FILES=<regex>] -P check_stripped.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${TREE}/*")
set(binaries "")
set(unstripped "")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}" OR (SYMBOL_FILES AND file MATCHES "${SYMBOL_FILES}"))
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT (magic STREQUAL "7f454c46" OR magic MATCHES "^4d5a"))  # ELF, or a PE's "MZ"
    continue()
  endif()
  list(APPEND binaries "${file}")
  execute_process(COMMAND "${OBJDUMP}" -h "${file}"
    OUTPUT_VARIABLE sections RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -h failed on ${file}")
  endif()
  if(sections MATCHES "[ \t]\\.debug_[a-z_]+")
    list(APPEND unstripped "${file} (${CMAKE_MATCH_0})")
  endif()
endforeach()
if(NOT binaries)
  message(FATAL_ERROR "no library or program in ${TREE}")
endif()
if(unstripped)
  list(JOIN unstripped "\n  " unstripped)
  message(FATAL_ERROR "debug information in:\n  ${unstripped}")
endif()
list(LENGTH binaries count)
message(STATUS "${count} binaries in ${TREE}, none with debug information")
