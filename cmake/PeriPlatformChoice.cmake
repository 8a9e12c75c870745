# Chooses what the connector builds against: the platform stand-ins under
# platform/, or the host code base's own targets. Sets peri_contract_target and
# peri_rem_info_target, which every part of the build links, and the option
# PERI_CONNECTOR_INSTALL.
#
# A code base that has its own contract library or IPeriRemInfo declaration
# names its target in PERI_CONNECTOR_CONTRACT_TARGET or
# PERI_CONNECTOR_REM_INFO_TARGET (a normal or a cache variable; the target must
# exist before this project is added); the stand-in is then not built.

if(NOT DEFINED PERI_CONNECTOR_CONTRACT_TARGET)
  set(PERI_CONNECTOR_CONTRACT_TARGET "" CACHE STRING
    "Existing contract-library (vek::lang) target to link instead of building the stand-in")
endif()
if(NOT DEFINED PERI_CONNECTOR_REM_INFO_TARGET)
  set(PERI_CONNECTOR_REM_INFO_TARGET "" CACHE STRING
    "Existing target declaring IPeriRemInfo to use instead of the stand-in")
endif()

foreach(option_name PERI_CONNECTOR_CONTRACT_TARGET PERI_CONNECTOR_REM_INFO_TARGET)
  if(${option_name} AND NOT TARGET "${${option_name}}")
    message(FATAL_ERROR "${option_name} names \"${${option_name}}\", which is not a target")
  endif()
endforeach()

# A parent project with a target of a stand-in's name already (its own
# contract library called vek_lang, say) is told which option takes it,
# instead of meeting CMake's "cannot create target". It is not taken
# unasked: the option also leaves out this project's tests and install
# rules, and a target of that name may be anything.
foreach(peri_stand_in vek_lang peri_rem_info)
  if(peri_stand_in STREQUAL "vek_lang")
    set(option_name PERI_CONNECTOR_CONTRACT_TARGET)
    set(what "contract library")
  else()
    set(option_name PERI_CONNECTOR_REM_INFO_TARGET)
    set(what "IPeriRemInfo declaration")
  endif()
  if(NOT ${option_name} AND TARGET ${peri_stand_in})
    get_target_property(peri_made_in ${peri_stand_in} SOURCE_DIR)
    message(FATAL_ERROR "This build has a target ${peri_stand_in} already (made in "
      "${peri_made_in}), the name of the stand-in ${what} that PeriConnector builds. If it is "
      "your code base's ${what}, set ${option_name} to ${peri_stand_in} before adding "
      "PeriConnector, and the connector uses it instead of building the stand-in.")
  endif()
endforeach()

if(PERI_CONNECTOR_CONTRACT_TARGET)
  set(peri_contract_target "${PERI_CONNECTOR_CONTRACT_TARGET}")
else()
  set(peri_contract_target vek_lang)
endif()
if(PERI_CONNECTOR_REM_INFO_TARGET)
  set(peri_rem_info_target "${PERI_CONNECTOR_REM_INFO_TARGET}")
else()
  set(peri_rem_info_target peri_rem_info)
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
  option(PERI_CONNECTOR_INSTALL "Install the libraries, headers and packages" OFF)
  if(PERI_CONNECTOR_INSTALL)
    message(FATAL_ERROR "PERI_CONNECTOR_INSTALL installs the platform stand-ins with the "
      "connector; with PERI_CONNECTOR_CONTRACT_TARGET or PERI_CONNECTOR_REM_INFO_TARGET set, "
      "install the connector through the host's own rules")
  endif()
else()
  option(PERI_CONNECTOR_INSTALL "Install the libraries, headers and packages" ${PROJECT_IS_TOP_LEVEL})
endif()
