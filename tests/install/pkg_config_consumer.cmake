# Builds the one-file consumer the way its header comment tells a user to:
# one compiler command with `pkg-config --cflags --libs` against the tree at
# PREFIX (nothing else on the pkg-config path), then runs it and compares its
# output.
#
#   cmake -DPREFIX=<prefix> -DMODULES=<module;...> -DSOURCE=<cpp> -DEXPECTED=<file>
#         -DOUTPUT=<program> -DCXX=<compiler> -DPKG_CONFIG=<pkg-config>
#         [-DEMULATOR=<list>] -P pkg_config_consumer.cmake
cmake_minimum_required(VERSION 3.25)
set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/lib/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

function(pkg_config out)
  execute_process(COMMAND "${PKG_CONFIG}" ${ARGN}
    OUTPUT_VARIABLE words OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} failed")
  endif()
  separate_arguments(words UNIX_COMMAND "${words}")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

pkg_config(flags --cflags --libs ${MODULES})
# Every directory the flags name lies in the tree at PREFIX, however it was
# moved there.
file(REAL_PATH "${PREFIX}" real_prefix)
foreach(flag IN LISTS flags)
  if(flag MATCHES "^-[IL](.+)$")
    file(REAL_PATH "${CMAKE_MATCH_1}" dir)
    string(FIND "${dir}/" "${real_prefix}/" at)
    if(NOT at EQUAL 0 OR NOT IS_DIRECTORY "${dir}")
      message(FATAL_ERROR "pkg-config names ${CMAKE_MATCH_1}, not a directory of ${PREFIX}")
    endif()
  endif()
endforeach()

set(run_path "")
if(NOT EMULATOR)
  list(GET MODULES 0 module)
  pkg_config(libdir --variable=libdir ${module})
  set(run_path "-Wl,-rpath,${libdir}")
endif()
execute_process(COMMAND "${CXX}" -std=c++17 -Wall -Wextra -Wpedantic -Werror
    "${SOURCE}" -o "${OUTPUT}" ${flags} ${run_path}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer did not build with the flags: ${flags}")
endif()

if(EMULATOR)
  # A Windows program finds the DLLs in the tree's bin/.
  string(REPLACE "/" "\\" bin "Z:${PREFIX}/bin")
  set(ENV{WINEPATH} "${bin}")
endif()
set(PROGRAM "${OUTPUT}")
include("${CMAKE_CURRENT_LIST_DIR}/../run_and_compare.cmake")
