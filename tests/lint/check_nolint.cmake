# Checks that every suppression names a check that is on where it stands:
# each NOLINT(...), NOLINTNEXTLINE(...) or NOLINTBEGIN(...) in the sources,
# and each check that a nested .clang-tidy turns off, is among the checks
# that `clang-tidy --list-checks` reports as enabled there.
#
#   cmake -DCLANG_TIDY=<clang-tidy> -DSOURCE_DIR=<project> -P check_nolint.cmake
cmake_minimum_required(VERSION 3.25)

# The checks enabled for `file`, from the .clang-tidy files that apply to it.
function(enabled_checks file out)
  execute_process(COMMAND "${CLANG_TIDY}" --list-checks "${file}" --
    OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLANG_TIDY} --list-checks ${file} failed (${status})")
  endif()
  string(REGEX MATCHALL "\n +[a-z0-9.-]+" checks "${listing}")
  list(TRANSFORM checks STRIP)
  set(${out} "${checks}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(FILTER sources EXCLUDE REGEX "^build/")
set(stale "")
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "NOLINT[A-Z]*\\(")
  if(NOT lines)
    continue()
  endif()
  enabled_checks("${SOURCE_DIR}/${source}" enabled)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "NOLINT[A-Z]*\\([^)]*\\)" uses "${line}")
    foreach(use IN LISTS uses)
      string(REGEX REPLACE "^[^(]*\\(|\\)$" "" names "${use}")
      string(REPLACE "," ";" names "${names}")
      foreach(name IN LISTS names)
        string(STRIP "${name}" name)
        if(NOT name IN_LIST enabled)
          list(APPEND stale "${source}: ${use} (${name} is not enabled there)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

# A nested .clang-tidy that inherits may only turn off what its parent turns on.
file(GLOB_RECURSE configs RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*/.clang-tidy")
list(FILTER configs EXCLUDE REGEX "^build/")
foreach(config IN LISTS configs)
  get_filename_component(dir "${SOURCE_DIR}/${config}" DIRECTORY)
  get_filename_component(parent "${dir}" DIRECTORY)
  enabled_checks("${parent}/any.cpp" enabled)
  file(STRINGS "${SOURCE_DIR}/${config}" offs REGEX "^ *-[a-z]")
  foreach(off IN LISTS offs)
    string(REGEX REPLACE "^ *-([a-z0-9.*-]+).*$" "\\1" name "${off}")
    if(NOT name IN_LIST enabled)
      list(APPEND stale "${config}: -${name} (not enabled in ${parent})")
    endif()
  endforeach()
endforeach()

if(stale)
  list(JOIN stale "\n  " stale)
  message(FATAL_ERROR "suppressions of checks that are off:\n  ${stale}")
endif()
list(LENGTH sources count)
message(STATUS "every suppression in ${count} sources and the nested .clang-tidy files names an enabled check")
