# Checks that every C++ source and header of the project follows
# .clang-format; lists each file that does not.
#
#   cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<project> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
set(sources "")
foreach(dir connector platform tests examples bench)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.cpp" "${SOURCE_DIR}/${dir}/*.h")
  list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sources differ from .clang-format (clang-format -i fixes them)")
endif()
message(STATUS "${count} files follow .clang-format")
