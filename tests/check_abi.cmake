# Compares the connector's binary interface with the baseline checked in
# beside this script, or makes that baseline again.
#
#   cmake -DLIBRARY=<so> -DBASELINE=<abi> -DABIDIFF=<abidiff> [-DPOSTFIX=<postfix>]
#         -P check_abi.cmake
#   cmake -DLIBRARY=<so> -DBASELINE=<abi> -DABIDW=<abidw> [-DCONFIG=<config>] -P check_abi.cmake
#
# The comparison covers the SONAME, the exported functions and variables and
# every type they reach (std::shared_ptr<IPeriRemInfo> included), as the
# library's debug info describes them: LIBRARY must have some, in whatever
# configuration it was built. Any difference fails, additions too: they need
# a new minor version, and a new baseline.
cmake_minimum_required(VERSION 3.25)

# Without debug info abidw sees the symbols alone, none of their types: it
# would write a baseline without them, and abidiff would find no change in
# them, a comparison that could not fail.
file(STRINGS "${LIBRARY}" debug_info REGEX "^\\.debug_info$" LIMIT_COUNT 1)
if(NOT debug_info)
  message(FATAL_ERROR "${LIBRARY} has no debug info (no .debug_info section) to read its types from")
endif()

if(ABIDW)
  # The baseline names the SONAME of the configurations that 1.x keeps
  # binary-compatible; Debug's carries its postfix.
  if(CONFIG STREQUAL "Debug")
    message(FATAL_ERROR "${LIBRARY} is a Debug build, whose SONAME carries its postfix: "
      "write the baseline from Release, RelWithDebInfo or MinSizeRel")
  endif()
  # No build machine's path in the baseline: no corpus or compilation
  # directory, no source locations (the build names the translation unit
  # relative to the project).
  execute_process(
    COMMAND "${ABIDW}" --no-corpus-path --no-comp-dir-path --no-show-locs
            --out-file "${BASELINE}" "${LIBRARY}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "abidw failed on ${LIBRARY}")
  endif()
  message(STATUS "wrote ${BASELINE} from ${LIBRARY}")
  return()
endif()

# A Debug build's SONAME carries the configuration's POSTFIX
# (libperi_connectord.so.1): it is compared with the baseline's so named.
if(POSTFIX)
  file(READ "${BASELINE}" baseline)
  if(NOT baseline MATCHES " soname='lib([^'.]+)(\\.[^']+)'")
    message(FATAL_ERROR "${BASELINE} names no SONAME")
  endif()
  string(REPLACE "${CMAKE_MATCH_0}" " soname='lib${CMAKE_MATCH_1}${POSTFIX}${CMAKE_MATCH_2}'"
    baseline "${baseline}")
  get_filename_component(name "${BASELINE}" NAME_WE)
  set(BASELINE "${CMAKE_CURRENT_BINARY_DIR}/${name}${POSTFIX}.abi")
  file(WRITE "${BASELINE}" "${baseline}")
endif()
execute_process(COMMAND "${ABIDIFF}" "${BASELINE}" "${LIBRARY}"
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message("${report}")
  message(FATAL_ERROR
    "${LIBRARY} differs from the baseline ${BASELINE} (abidiff exit code ${result}, "
    "report above). If the change is intended, see HACKING.md, "
    "\"The binary interface\".")
endif()
message(STATUS "${LIBRARY}: binary interface as in the baseline")
