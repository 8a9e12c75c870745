# Checks that no installed file sends its reader to a document (a Markdown
# file, *.md) that the installed tree does not hold: headers, the package's
# CMake files, pkg-config files and scripts are read where they are
# installed, without the repository beside them.
#
#   cmake -DPREFIX=<prefix> -P check_documents.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${PREFIX}/*")
if(NOT files)
  message(FATAL_ERROR "nothing is installed in ${PREFIX}")
endif()
set(held "")
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  list(APPEND held "${name}")
endforeach()

set(found "")
foreach(file IN LISTS files)
  file(READ "${file}" magic LIMIT 8 HEX)
  # ELF, a PE's "MZ", an archive's "!<arch>\n": binaries, no reader's text.
  if(IS_SYMLINK "${file}" OR magic MATCHES "^(7f454c46|4d5a|213c617263683e0a)")
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "[A-Za-z0-9_-]+\\.md([^A-Za-z0-9_]|$)")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[A-Za-z0-9_-]+\\.md" documents "${line}")
    foreach(document IN LISTS documents)
      if(NOT document IN_LIST held)
        list(APPEND found "${file} names ${document}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "installed files name documents the tree does not hold:\n  ${found}")
endif()
list(LENGTH files count)
message(STATUS "${count} installed files, none names a document the tree lacks")
