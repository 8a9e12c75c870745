# Checks that no installed file names a path of the build machine: the
# source and build trees and the prefix itself (a relocatable tree names
# none). Libraries and programs are checked without their debug information,
# which records where they were compiled: through STRIP (GNU strip), or as
# they are where STRIP is empty (MSVC's keep it in their PDBs, which are
# passed over, as symbol files record where their code was compiled).
#
#   cmake -DPREFIX=<prefix> -DFORBIDDEN=<path;...> [-DSTRIP=<strip>] -P check_tree.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../regex_quote.cmake")
file(GLOB_RECURSE files LIST_DIRECTORIES false "${PREFIX}/*")
if(NOT files)
  message(FATAL_ERROR "nothing is installed in ${PREFIX}")
endif()
list(APPEND FORBIDDEN "${PREFIX}")

set(stripped "${PREFIX}.stripped")
set(found "")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}" OR file MATCHES "\\.pdb$")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 8 HEX)
  if(magic MATCHES "^213c617263683e0a")  # "!<arch>\n": an import library
    continue()
  endif()
  set(scanned "${file}")
  if(STRIP AND (magic MATCHES "^7f454c46" OR magic MATCHES "^4d5a"))  # ELF, or a PE's "MZ"
    execute_process(COMMAND "${STRIP}" --strip-debug -o "${stripped}" "${file}"
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${STRIP} failed on ${file}")
    endif()
    set(scanned "${stripped}")
  endif()
  foreach(path IN LISTS FORBIDDEN)
    peri_regex_quote(pattern "${path}")
    file(STRINGS "${scanned}" hits REGEX "${pattern}")
    if(hits)
      list(APPEND found "${file} names ${path}")
    endif()
  endforeach()
endforeach()
file(REMOVE "${stripped}")

if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "installed files name paths of the build machine:\n  ${found}")
endif()
list(LENGTH files count)
message(STATUS "${count} installed files, none names a path of the build machine")
