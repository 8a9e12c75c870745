# Checks the connector's binary interface on ELF: the dynamic symbol table
# defines exactly the three PeriConnector operations (no slot, no standard
# library instantiations), and nothing keeps the library from being unloaded.
#
#   cmake -DLIBRARY=<path> -DNM=<nm> -DREADELF=<readelf> -P check_exports.cmake

foreach(tool NM READELF)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not given")
  endif()
endforeach()

execute_process(COMMAND "${NM}" -DC --defined-only "${LIBRARY}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

# Keep the names only; ignore the linker's own absolute symbols.
string(REGEX REPLACE "[0-9a-f]+ [A-Za-z] " "" symbols "${symbols}")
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

execute_process(COMMAND "${READELF}" -dW "${LIBRARY}"
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} -d failed on ${LIBRARY}")
endif()
if(dynamic MATCHES "NODELETE")
  message(FATAL_ERROR "${LIBRARY} is marked NODELETE")
endif()

execute_process(COMMAND "${READELF}" -sW "${LIBRARY}"
  OUTPUT_VARIABLE table RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} -s failed on ${LIBRARY}")
endif()
if(table MATCHES " UNIQUE ")
  message(FATAL_ERROR "${LIBRARY} has STB_GNU_UNIQUE symbols, which pin it in memory")
endif()

message(STATUS "${LIBRARY}: exports and unloadability as required")
