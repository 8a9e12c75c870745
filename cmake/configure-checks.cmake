# Words at configure time for settings that CMake would otherwise pass over in
# silence.

# The connector holds one slot for the whole process, and the contract
# library one checking switch and one report handler: each must be one shared
# library that every module of the process imports. A static copy linked into
# each module would give each module a slot of its own, so BUILD_SHARED_LIBS
# does not apply to them. A build that knows says so with
# PERI_CONNECTOR_ACCEPT_SHARED, and hears nothing more of it.
if(DEFINED BUILD_SHARED_LIBS AND NOT BUILD_SHARED_LIBS AND NOT PERI_CONNECTOR_ACCEPT_SHARED)
  # The words name what this build builds: a host's own contract library
  # (PERI_CONNECTOR_CONTRACT_TARGET) is its own to build.
  if(PERI_CONNECTOR_CONTRACT_TARGET)
    set(peri_shared "peri_connector is always a shared library")
    set(peri_them it)
    set(peri_built "It is built shared here")
  else()
    set(peri_shared "peri_connector and vek_lang are always shared libraries")
    set(peri_them them)
    set(peri_built "They are built shared here")
  endif()
  set(peri_message "BUILD_SHARED_LIBS is OFF, but ${peri_shared}: the connector holds one "
    "slot for the whole process, and a static copy in each module would give each module a "
    "slot of its own. Link PeriConnector::peri_connector from any module, static or shared, "
    "and ship the DLL or .so beside them.")
  if(PROJECT_IS_TOP_LEVEL)
    message(FATAL_ERROR ${peri_message} " Configure without -DBUILD_SHARED_LIBS=OFF, or with "
      "-DPERI_CONNECTOR_ACCEPT_SHARED=ON to build ${peri_them} shared anyway.")
  else()
    message(WARNING ${peri_message} " ${peri_built}; set "
      "PERI_CONNECTOR_ACCEPT_SHARED to ON before adding PeriConnector to say you know.")
  endif()
endif()

# A build type CMake does not know, such as a misspelt "Relase", would build
# with no optimisation and no debug information (CMake makes its flags
# variables, empty). A type of one's own gives its flags in
# CMAKE_CXX_FLAGS_<TYPE> and passes. A multi-configuration generator builds
# each entry of CMAKE_CONFIGURATION_TYPES, and ignores CMAKE_BUILD_TYPE.
get_property(peri_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(peri_multi_config)
  set(peri_checked_build_types ${CMAKE_CONFIGURATION_TYPES})
  set(peri_build_type_words "CMAKE_CONFIGURATION_TYPES holds")
  set(peri_built_words "that configuration would have")
else()
  set(peri_checked_build_types ${CMAKE_BUILD_TYPE})
  set(peri_build_type_words "CMAKE_BUILD_TYPE is")
  set(peri_built_words "the build would have")
endif()
foreach(peri_build_type_name IN LISTS peri_checked_build_types)
  string(TOUPPER "${peri_build_type_name}" peri_build_type)
  if(PROJECT_IS_TOP_LEVEL
      AND NOT peri_build_type MATCHES "^(DEBUG|RELEASE|RELWITHDEBINFO|MINSIZEREL)$"
      AND "${CMAKE_CXX_FLAGS_${peri_build_type}}" STREQUAL "")
    message(FATAL_ERROR "${peri_build_type_words} \"${peri_build_type_name}\", which is none of "
      "Debug, Release, RelWithDebInfo and MinSizeRel, and no CMAKE_CXX_FLAGS_${peri_build_type} "
      "gives its flags: ${peri_built_words} neither optimisation nor debug information.")
  endif()
endforeach()

# Added twice (two copies vendored, or FetchContent and add_subdirectory of
# one), the second would meet the first's targets.
if(TARGET peri_connector)
  get_target_property(peri_made_in peri_connector SOURCE_DIR)
  message(FATAL_ERROR "PeriConnector is added to this build twice: its target peri_connector "
    "was made in ${peri_made_in}. Add it once, and link PeriConnector::peri_connector from "
    "every module.")
endif()

# With MSVC, the connector's libraries use the C++ runtime DLL (/MD, /MDd).
# A static runtime (/MT, /MTd) would give each module a C++ runtime and heap
# of its own, while the std::shared_ptr handles the connector keeps and
# hands out are made in one module and copied, dropped and destroyed in
# others. Called once the targets exist: they take MSVC_RUNTIME_LIBRARY and
# their compile options from the directory that made them, where a parent
# project may have set them after its project().
function(peri_check_msvc_runtime)
  if(NOT MSVC)
    return()
  endif()
  set(targets peri_connector)
  if(NOT PERI_CONNECTOR_CONTRACT_TARGET)
    list(APPEND targets peri_connector_vek_lang)
  endif()
  set(static "")
  foreach(target IN LISTS targets)
    get_target_property(runtime ${target} MSVC_RUNTIME_LIBRARY)
    get_target_property(options ${target} COMPILE_OPTIONS)
    # Unset, CMake's default is MultiThreaded$<$<CONFIG:Debug>:Debug>DLL.
    if(runtime AND NOT runtime MATCHES "DLL")
      set(static "${target}'s MSVC_RUNTIME_LIBRARY is \"${runtime}\" (from "
        "CMAKE_MSVC_RUNTIME_LIBRARY)")
      set(fix "leave CMAKE_MSVC_RUNTIME_LIBRARY unset, or set it to "
        "MultiThreaded$<$<CONFIG:Debug>:Debug>DLL.")
    elseif(options MATCHES "(^|;)([-/]MTd?)(;|$)")
      set(static "${target}'s compile options hold ${CMAKE_MATCH_2}")
      set(fix "take ${CMAKE_MATCH_2} out of add_compile_options().")
    else()
      continue()
    endif()
    break()
  endforeach()
  foreach(config "" _DEBUG _RELEASE _RELWITHDEBINFO _MINSIZEREL)
    if(NOT static AND CMAKE_CXX_FLAGS${config} MATCHES "(^| )([-/]MTd?)( |$)")
      set(static "CMAKE_CXX_FLAGS${config} holds ${CMAKE_MATCH_2}")
      set(fix "take ${CMAKE_MATCH_2} out of it.")
    endif()
  endforeach()
  if(static)
    message(FATAL_ERROR ${static} ", the static MSVC runtime: each module would get a C++ "
      "runtime and heap of its own, while the connector's std::shared_ptr handles cross "
      "modules. The C++ runtime must be the DLL one, /MD or /MDd: " ${fix})
  endif()
endfunction()
