# Installs the build's Runtime and Development components into separate
# prefixes and checks that each holds its part: Runtime the shared libraries
# a deployment needs, Development the headers, link-time files and packages.
# CONNECTOR is the connector's file name without prefix and suffix in the
# configuration installed (peri_connector, or Debug's peri_connectord).
#
# Given RUNTIME_DLLS (a Windows build that installs its C++ runtime), the
# Runtime component holds those DLLs of the runtime in bin/ too; given
# NO_RUNTIME (a regular expression of file names), no file in its bin/
# matches it. Given OBJDUMP and IMPORTED (a regular expression of DLL names),
# every DLL so named that a DLL of its bin/ imports (`objdump -p`, GNU's or
# LLVM's) is in bin/ too: the runtime ships what its DLLs import. Given SYMBOLS
# (a regular expression), the Symbols component holds the connector's symbol
# file in bin/ and nothing else, and the other two hold none.
#
# PACKAGE_DIR is the CMake package's folder in the tree; CONNECTOR the
# connector's file name without prefix and suffix (Debug's has a postfix).
#
#   cmake -DBUILD_DIR=<dir> -DWORK=<dir> -DCONFIG=<config> -DPACKAGE_DIR=<dir> -DCONNECTOR=<name>
#         [-DRUNTIME_DLLS=<name;...>] [-DNO_RUNTIME=<regex>] [-DOBJDUMP=<objdump> -DIMPORTED=<regex>]
#         [-DSYMBOLS=<regex>] -P check_components.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../regex_quote.cmake")
function(install_component component prefix)
  file(REMOVE_RECURSE "${prefix}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}"
      --component ${component} --prefix "${prefix}"
    OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing the ${component} component failed")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
  set(files "${files}" PARENT_SCOPE)
endfunction()

set(errors "")
function(expect component files regex wanted)
  list(FILTER files INCLUDE REGEX "${regex}")
  if(wanted AND NOT files)
    list(APPEND errors "${component} lacks ${regex}")
  elseif(NOT wanted AND files)
    list(APPEND errors "${component} holds ${files}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The shared libraries themselves: lib*.so.<version> and its SONAME link, or the DLLs.
set(shared "(^lib/lib${CONNECTOR}\\.so\\.1|^bin/${CONNECTOR}\\.dll$)")
peri_regex_quote(package_pattern "${PACKAGE_DIR}")
set(development_only "(^include/|^${package_pattern}/|^lib/pkgconfig/|\\.dll\\.a$|\\.lib$|\\.so$)")

install_component(Runtime "${WORK}/runtime")
expect(Runtime "${files}" "${shared}" TRUE)
expect(Runtime "${files}" "vek_lang" TRUE)
expect(Runtime "${files}" "${development_only}" FALSE)
if(SYMBOLS)
  expect(Runtime "${files}" "${SYMBOLS}" FALSE)
endif()
foreach(dll IN LISTS RUNTIME_DLLS)
  peri_regex_quote(dll_pattern "${dll}")
  expect(Runtime "${files}" "^bin/${dll_pattern}$" TRUE)
endforeach()
set(bin_names "${files}")
list(FILTER bin_names INCLUDE REGEX "^bin/[^/]*$")
list(TRANSFORM bin_names REPLACE "^bin/" "")
if(NO_RUNTIME)
  set(held "${bin_names}")
  list(FILTER held INCLUDE REGEX "${NO_RUNTIME}")
  if(held)
    list(JOIN held ", " held)
    list(APPEND errors "Runtime holds ${held}")
  endif()
endif()
if(IMPORTED AND OBJDUMP)
  set(dlls "${bin_names}")
  list(FILTER dlls INCLUDE REGEX "\\.dll$")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND "${OBJDUMP}" -p "${WORK}/runtime/bin/${dll}"
      OUTPUT_VARIABLE headers RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      list(APPEND errors "${OBJDUMP} -p cannot read bin/${dll}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    list(TRANSFORM imports REPLACE "^DLL Name: " "")
    list(FILTER imports INCLUDE REGEX "${IMPORTED}")
    foreach(import IN LISTS imports)
      if(NOT import IN_LIST bin_names)
        list(APPEND errors "Runtime lacks ${import}, which bin/${dll} imports")
      endif()
    endforeach()
  endforeach()
endif()

install_component(Development "${WORK}/development")
foreach(wanted
    "^include/peri_connector/peri_connector\\.h$"
    "^include/peri_connector/peri_connector_export\\.h$"
    "^include/peri_connector/peri_connector_version\\.h$"
    "^include/peri_rem_info/i_peri_rem_info\\.h$"
    "^include/vek_lang/vek_lang\\.h$"
    "^${package_pattern}/PeriConnectorConfig\\.cmake$"
    "^lib/pkgconfig/${CONNECTOR}\\.pc$")
  expect(Development "${files}" "${wanted}" TRUE)
endforeach()
expect(Development "${files}" "${shared}" FALSE)
if(SYMBOLS)
  expect(Development "${files}" "${SYMBOLS}" FALSE)
  install_component(Symbols "${WORK}/symbols")
  expect(Symbols "${files}" "^bin/${CONNECTOR}${SYMBOLS}" TRUE)
  list(FILTER files EXCLUDE REGEX "^bin/[^/]*${SYMBOLS}")
  expect(Symbols "${files}" "." FALSE)
endif()

if(errors)
  list(JOIN errors "\n  " errors)
  message(FATAL_ERROR "components:\n  ${errors}")
endif()
message(STATUS "Runtime and Development hold their parts")
