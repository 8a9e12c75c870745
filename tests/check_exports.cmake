# Checks the binary interface of the connector and of the stand-in contract
# library, chosen by the library's file name: the connector exports exactly
# the three PeriConnector operations (no slot, no instantiations of the
# standard library's templates); vek_lang exactly its guard's constructor
# and destructor, the switch, and the failure routine and its handler (no
# hook for tests). On ELF nothing may keep either from being unloaded.
# LIBRARY may name several libraries (a list).
#
#   cmake -DLIBRARY=<so> -DNM=<nm> -DREADELF=<readelf> -P check_exports.cmake
#   cmake -DLIBRARY=<dll> -DOBJDUMP=<objdump> -DCXXFILT=<c++filt> -P check_exports.cmake
#   cmake -DLIBRARY=<dll> -DDUMPBIN=<dumpbin> -P check_exports.cmake        (MSVC)
#   cmake -DLIBRARY=<dll> -DLLVM_OBJDUMP=<llvm-objdump> -P check_exports.cmake
#   cmake -DLIBRARY=<dll> -DDUMPBIN_OUTPUT=<file> -P check_exports.cmake
#
# DUMPBIN_OUTPUT is a saved `dumpbin /exports` listing, read instead of
# running dumpbin, so that the reading of its layouts is tested where no
# MSVC is at hand.

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed: ${command}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The exports, sorted, as the platform's tools show them: MSVC's decorated
# names, compared as they are (the decoration is what a caller links to;
# return types and the class-key of std::shared_ptr are part of it, unlike in
# the Itanium names), and elsewhere the demangled names. An Itanium
# constructor or destructor is listed twice: the complete-object and the
# base-object variant.
set(connector_msvc
  "?ClearIPeriRemInfo@PeriConnector@peripherals@ctlrsvc@vek@@SAXXZ"
  "?GetIPeriRemInfo@PeriConnector@peripherals@ctlrsvc@vek@@SA?AV?$shared_ptr@VIPeriRemInfo@peripherals@ctlrsvc@vek@@@std@@XZ"
  "?SetIPeriRemInfo@PeriConnector@peripherals@ctlrsvc@vek@@SAXV?$shared_ptr@VIPeriRemInfo@peripherals@ctlrsvc@vek@@@std@@@Z")
set(connector_itanium
  "vek::ctlrsvc::peripherals::PeriConnector::ClearIPeriRemInfo()"
  "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo()"
  "vek::ctlrsvc::peripherals::PeriConnector::SetIPeriRemInfo(std::shared_ptr<vek::ctlrsvc::peripherals::IPeriRemInfo>)")
set(contract_msvc
  "??0DbC@lang@vek@@QEAA@XZ"
  "??1DbC@lang@vek@@QEAA@XZ"
  "?Checking@DbC@lang@vek@@SA_NXZ"
  "?SetChecking@DbC@lang@vek@@SAX_N@Z"
  "?SetHandler@Assertion@lang@vek@@SAP6AXPEBD00H0@ZP6AX000H0@Z@Z"
  "?fatal@Assertion@lang@vek@@SAXPEBD00H0@Z")
set(contract_itanium
  "vek::lang::Assertion::SetHandler(void (*)(char const*, char const*, char const*, int, char const*))"
  "vek::lang::Assertion::fatal(char const*, char const*, char const*, int, char const*)"
  "vek::lang::DbC::Checking()"
  "vek::lang::DbC::DbC()"
  "vek::lang::DbC::DbC()"
  "vek::lang::DbC::SetChecking(bool)"
  "vek::lang::DbC::~DbC()"
  "vek::lang::DbC::~DbC()")
list(SORT contract_itanium)

function(check_exports LIBRARY)
  get_filename_component(file_name "${LIBRARY}" NAME)
  if(file_name MATCHES "vek_lang")
    set(kind contract)
  else()
    set(kind connector)
  endif()
  if(DUMPBIN OR DUMPBIN_OUTPUT OR LLVM_OBJDUMP)
    # A DLL built by MSVC (or clang-cl): every row of the export table. A row
    # without a name (an export by ordinal alone) counts as an export too.
    set(names "")
    if(DUMPBIN OR DUMPBIN_OUTPUT)
      # Rows "ordinal hint RVA name" follow the heading "ordinal hint RVA
      # name"; a forwarded export has no RVA, an unnamed one "[NONAME]". The
      # name is the first word: dumpbin may follow it with " = @ILT+n(name)"
      # (an incrementally linked DLL) or " = name (undecorated name)".
      if(DUMPBIN_OUTPUT)
        file(READ "${DUMPBIN_OUTPUT}" output)
      else()
        run("${DUMPBIN}" /nologo /exports "${LIBRARY}")
      endif()
      string(REPLACE "\r" "" output "${output}")
      string(REGEX MATCH "\n +ordinal +hint +RVA +name *\n(.*)" table "${output}")
      string(REGEX REPLACE "\n +Summary *\n.*" "" table "${CMAKE_MATCH_1}")
      string(REGEX MATCHALL "[^\n]+" rows "${table}")
      foreach(row IN LISTS rows)
        if(row MATCHES "^ +[0-9]+ +([0-9A-Fa-f]+ +)?([0-9A-Fa-f]+ +)?([^ ]+)")
          list(APPEND names "${CMAKE_MATCH_3}")
        elseif(NOT row MATCHES "^ *$")
          message(FATAL_ERROR "unexpected line in the export table of ${LIBRARY}: ${row}")
        endif()
      endforeach()
    else()
      # Rows "ordinal RVA name" after "Export Table:"; a slot of the address
      # table that holds nothing has RVA 0 and no name.
      run("${LLVM_OBJDUMP}" -p "${LIBRARY}")
      string(REGEX MATCH "\nExport Table:\n(.*)" table "${output}")
      string(REGEX MATCHALL "[^\n]+" rows "${CMAKE_MATCH_1}")
      foreach(row IN LISTS rows)
        if(row MATCHES "^ +[0-9]+ +0x[0-9a-fA-F]+ +([^ ].*)$")
          list(APPEND names "${CMAKE_MATCH_1}")
        elseif(row MATCHES "^ +([0-9]+) +0x[0-9a-fA-F]+ *$")
          list(APPEND names "[NONAME ordinal ${CMAKE_MATCH_1}]")
        endif()
      endforeach()
    endif()
    if(NOT table)
      message(FATAL_ERROR "${LIBRARY} has no export table")
    endif()
    list(SORT names)
    if(NOT names STREQUAL ${kind}_msvc)
      string(REPLACE ";" "\n  " shown "${names}")
      message(FATAL_ERROR "unexpected exports of ${LIBRARY}:\n  ${shown}")
    endif()
    message(STATUS "${LIBRARY}: exports as required")
    return()
  endif()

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

  # libc++ names its types std::__1::...
  string(REPLACE "std::__1::" "std::" normalised "${symbols}")
  if(NOT normalised STREQUAL ${kind}_itanium)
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
endfunction()

foreach(library IN LISTS LIBRARY)
  check_exports("${library}")
endforeach()
