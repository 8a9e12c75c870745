# Chooses what the connector builds against: the platform stand-ins under
# platform/, or the host code base's own targets named in
# PERI_CONNECTOR_CONTRACT_TARGET and PERI_CONNECTOR_REM_INFO_TARGET
# (variables.cmake; BUILDING.md, "A host with its own platform"). Sets
# peri_contract_target and peri_rem_info_target, which every part of the
# build links.

foreach(option_name PERI_CONNECTOR_CONTRACT_TARGET PERI_CONNECTOR_REM_INFO_TARGET)
  if(${option_name} AND NOT TARGET "${${option_name}}")
    message(FATAL_ERROR "${option_name} names \"${${option_name}}\", which is not a target")
  endif()
endforeach()

# The contract library holds the process's one checking switch and report
# handler, so it must be one shared library for the process: a static copy
# linked into each module would give every module its own. CMake knows a
# target's kind for every type but an INTERFACE library (the usual wrapper
# that carries a shared library's headers and link, whose kind it does not
# record) and an UNKNOWN imported one (a file a find module found by path,
# where a name such as .lib says nothing on Windows); those are taken on
# trust.
if(PERI_CONNECTOR_CONTRACT_TARGET)
  get_target_property(peri_type "${PERI_CONNECTOR_CONTRACT_TARGET}" TYPE)
  if(NOT peri_type MATCHES "^(SHARED|INTERFACE|UNKNOWN)_LIBRARY$")
    string(REPLACE "_" " " peri_kind "${peri_type}")
    string(TOLOWER "${peri_kind}" peri_kind)
    if(peri_kind MATCHES "^[aeiou]")
      set(peri_kind "an ${peri_kind}")
    else()
      set(peri_kind "a ${peri_kind}")
    endif()
    message(FATAL_ERROR "PERI_CONNECTOR_CONTRACT_TARGET names ${PERI_CONNECTOR_CONTRACT_TARGET}, "
      "${peri_kind} (${peri_type}). It must be a shared library, one for the process: a static "
      "or object library is copied into each module that links it, giving every module its own "
      "checking switch and report handler, and a module library or an executable cannot be "
      "linked.")
  endif()
endif()

# The stand-ins' targets carry this project's prefix, so a parent's own
# vek_lang or peri_rem_info is left alone (platform/CMakeLists.txt). Their
# files keep the real names, though: a parent's shared library vek_lang
# would be a second vek_lang.dll or libvek_lang.so, the same file in a
# shared output folder or install prefix, and one the process loads by
# that name. Checked once the top-level project is read, so that a target
# made after the connector is seen too.
function(peri_check_stand_in_file_names)
  if(NOT TARGET vek_lang)
    return()
  endif()
  get_target_property(type vek_lang TYPE)
  get_target_property(output_name vek_lang OUTPUT_NAME)
  if(type MATCHES "^(SHARED|MODULE)_LIBRARY$" AND (NOT output_name OR output_name STREQUAL "vek_lang"))
    get_target_property(made_in vek_lang SOURCE_DIR)
    message(FATAL_ERROR "This build's target vek_lang (made in ${made_in}) is a shared library "
      "with the file name of the stand-in contract library that PeriConnector builds "
      "(vek_lang.dll, libvek_lang.so). If it is your code base's contract library, set "
      "PERI_CONNECTOR_CONTRACT_TARGET to vek_lang before adding PeriConnector, and the "
      "connector uses it instead; if not, give it another OUTPUT_NAME.")
  endif()
endfunction()
if(NOT PERI_CONNECTOR_CONTRACT_TARGET AND NOT PROJECT_IS_TOP_LEVEL)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL peri_check_stand_in_file_names)
endif()

if(PERI_CONNECTOR_CONTRACT_TARGET)
  set(peri_contract_target "${PERI_CONNECTOR_CONTRACT_TARGET}")
else()
  set(peri_contract_target peri_connector_vek_lang)
endif()
if(PERI_CONNECTOR_REM_INFO_TARGET)
  set(peri_rem_info_target "${PERI_CONNECTOR_REM_INFO_TARGET}")
else()
  set(peri_rem_info_target peri_connector_rem_info)
endif()

if(PERI_CONNECTOR_CONTRACT_TARGET OR PERI_CONNECTOR_REM_INFO_TARGET)
  # The test suite tests the stand-ins as well and probes the contract
  # library's hooks.
  if(PERI_CONNECTOR_BUILD_TESTS)
    message(FATAL_ERROR "PERI_CONNECTOR_BUILD_TESTS needs the platform stand-ins; turn it off "
      "when PERI_CONNECTOR_CONTRACT_TARGET or PERI_CONNECTOR_REM_INFO_TARGET is set")
  endif()
  # The package carries the stand-ins; a host with its own installs the
  # connector with them, through its own install rules.
  if(PERI_CONNECTOR_INSTALL)
    message(FATAL_ERROR "PERI_CONNECTOR_INSTALL installs the platform stand-ins with the "
      "connector; with PERI_CONNECTOR_CONTRACT_TARGET or PERI_CONNECTOR_REM_INFO_TARGET set, "
      "install the connector through the host's own rules")
  endif()
endif()
