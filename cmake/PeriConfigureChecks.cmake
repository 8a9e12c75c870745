# Words at configure time for settings that CMake would otherwise pass over in
# silence.

# The connector holds one slot for the whole process, and the contract
# library one checking switch and one report handler: each must be one shared
# library that every module of the process imports. A static copy linked into
# each module would give each module a slot of its own, so BUILD_SHARED_LIBS
# does not apply to them.
if(DEFINED BUILD_SHARED_LIBS AND NOT BUILD_SHARED_LIBS)
  set(peri_message "BUILD_SHARED_LIBS is OFF, but peri_connector and vek_lang are always "
    "shared libraries: the connector holds one slot for the whole process, and a static copy "
    "in each module would give each module a slot of its own. Link "
    "PeriConnector::peri_connector from any module, static or shared, and ship the DLL or "
    ".so beside them.")
  if(PROJECT_IS_TOP_LEVEL)
    message(FATAL_ERROR ${peri_message} " Configure without -DBUILD_SHARED_LIBS=OFF.")
  else()
    message(WARNING ${peri_message} " They are built shared here.")
  endif()
endif()

# A build type CMake does not know, such as a misspelt "Relase", would build
# with no optimisation and no debug information (CMake makes its flags
# variables, empty). A type of one's own gives its flags in
# CMAKE_CXX_FLAGS_<TYPE> and passes.
get_property(peri_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(PROJECT_IS_TOP_LEVEL AND CMAKE_BUILD_TYPE AND NOT peri_multi_config)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" peri_build_type)
  if(NOT peri_build_type MATCHES "^(DEBUG|RELEASE|RELWITHDEBINFO|MINSIZEREL)$"
      AND "${CMAKE_CXX_FLAGS_${peri_build_type}}" STREQUAL "")
    message(FATAL_ERROR "CMAKE_BUILD_TYPE is \"${CMAKE_BUILD_TYPE}\", which is none of Debug, "
      "Release, RelWithDebInfo and MinSizeRel, and no CMAKE_CXX_FLAGS_${peri_build_type} "
      "gives its flags: the build would have neither optimisation nor debug information.")
  endif()
endif()
