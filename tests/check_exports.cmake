# Checks the connector's binary interface: the library exports exactly the
# three PeriConnector operations (no slot, no instantiations of the standard
# library's templates) and, on ELF, nothing keeps it from being unloaded.
#
#   cmake -DLIBRARY=<so> -DNM=<nm> -DREADELF=<readelf> -P check_exports.cmake
#   cmake -DLIBRARY=<dll> -DOBJDUMP=<objdump> -DCXXFILT=<c++filt> -P check_exports.cmake

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed: ${command}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

if(OBJDUMP)
  # A DLL: the names in the export table, demangled.
  run("${OBJDUMP}" -p "${LIBRARY}")
  string(FIND "${output}" "[Ordinal/Name Pointer] Table" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} has no export name table")
  endif()
  string(SUBSTRING "${output}" ${start} -1 output)
  string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" entries "${output}")
  set(mangled "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${entry}")
    list(APPEND mangled "${name}")
  endforeach()
  run("${CXXFILT}" ${mangled})
  set(symbols "${output}")
else()
  run("${NM}" -DC --defined-only "${LIBRARY}")
  string(REGEX REPLACE "[0-9a-f]+ [A-Za-z] " "" symbols "${output}")
endif()
string(REGEX REPLACE "\n$" "" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")
list(SORT symbols)

set(expected
  "vek::ctlrsvc::peripherals::PeriConnector::ClearIPeriRemInfo()"
  "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo()"
  "vek::ctlrsvc::peripherals::PeriConnector::SetIPeriRemInfo(std::shared_ptr<vek::ctlrsvc::peripherals::IPeriRemInfo>)")
# libc++ names its types std::__1::...
string(REPLACE "std::__1::" "std::" normalised "${symbols}")
if(NOT normalised STREQUAL expected)
  string(REPLACE ";" "\n  " shown "${symbols}")
  message(FATAL_ERROR "unexpected exports of ${LIBRARY}:\n  ${shown}")
endif()

if(READELF)
  run("${READELF}" -dW "${LIBRARY}")
  if(output MATCHES "NODELETE")
    message(FATAL_ERROR "${LIBRARY} is marked NODELETE")
  endif()
  run("${READELF}" -sW "${LIBRARY}")
  if(output MATCHES " UNIQUE ")
    message(FATAL_ERROR "${LIBRARY} has STB_GNU_UNIQUE symbols, which pin it in memory")
  endif()
endif()

message(STATUS "${LIBRARY}: exports as required")
