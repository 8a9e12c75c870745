# A prefix that lacks a configuration the consumer builds: the package config
# says which one the consumer takes; with MSVC, where Debug (/MDd) and the
# others (/MD) differ in their C++ runtime, a consumer that would take the
# other runtime's build is refused, unless it maps the configuration itself.

set(lacking "${work}/lacking")
# A prefix holding the library alone, built and installed in one
# configuration: this project's build of it (peri_project).
foreach(config Debug Release)
  peri_project(${config})
  set(lacking_prefix.${config} "${project_prefix}")
  set(lacking_fixture.${config} ${project_fixture})
endforeach()

# The consumer's generators: this build's, and one of the other kind.
get_property(multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(single_generator "")
set(multi_generator "")
if(multi)
  set(multi_generator "${CMAKE_GENERATOR}")
  if(CMAKE_GENERATOR STREQUAL "Ninja Multi-Config")
    set(single_generator Ninja)
  endif()
else()
  set(single_generator "${CMAKE_GENERATOR}")
  if(CMAKE_GENERATOR STREQUAL "Ninja")
    set(multi_generator "Ninja Multi-Config")
  endif()
endif()

# NAME|PREFIX|GENERATOR KIND|CONFIGURATIONS|MSVC's answer|any other's answer:
# "refused:" with the words, "told:" with the words (and no refusal), or
# "quiet" (found, nothing told). The consumer's configurations are its build
# type (single) or its CMAKE_CONFIGURATION_TYPES (multi, comma-separated);
# "-" is none.
set(cases
  "release_of_debug|Debug|single|Release|refused:Release (/MD) would take the prefix's Debug build (/MDd)|told:has no Release build: Release takes its Debug one"
  "debug_of_release|Release|single|Debug|refused:Debug (/MDd) would take the prefix's Release build (/MD)|told:has no Debug build: Debug takes its Release one"
  "mapped|Debug|single|Release|quiet|quiet"
  "no_build_type|Debug|single|-|refused:a build without a build type (/MD) would take the prefix's Debug build (/MDd)|told:this project has no build type and takes its Debug build"
  "multi|Debug|multi|Debug,Release|refused:Release (/MD) would take the prefix's Debug build (/MDd)|told:has no Release build: Release takes its Debug one")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 config)
  list(GET case 2 kind)
  list(GET case 3 wanted)
  if(MSVC)
    list(GET case 4 answer)
  else()
    list(GET case 5 answer)
  endif()
  if(${kind}_generator STREQUAL "")
    message(STATUS "No ${kind}-configuration generator beside ${CMAKE_GENERATOR}: configurations.lacking.${name} is left out")
    continue()
  endif()
  string(REPLACE "," "$<SEMICOLON>" wanted "${wanted}")
  if(wanted STREQUAL "-")
    set(wanted "")
  endif()
  if(kind STREQUAL "multi")
    set(wanted_options "-DCMAKE_CONFIGURATION_TYPES=${wanted}")
  else()
    set(wanted_options "-DCMAKE_BUILD_TYPE=${wanted}")
  endif()
  if(name STREQUAL "mapped")
    list(APPEND wanted_options -DCMAKE_MAP_IMPORTED_CONFIG_RELEASE=Debug)
  endif()
  peri_consumer_options(find "${lacking_prefix.${config}}" DIR)
  add_test(NAME configurations.lacking.${name}
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${CMAKE_CURRENT_SOURCE_DIR}/lacking"
      -B "${lacking}/${name}" -G "${${kind}_generator}" ${find} ${wanted_options})
  set_tests_properties(configurations.lacking.${name} PROPERTIES FIXTURES_REQUIRED ${lacking_fixture.${config}})
  if(answer MATCHES "^refused:(.*)")
    peri_words_pattern(pattern "${CMAKE_MATCH_1}")
    peri_words_pattern(remedy "or map it on purpose: -D")
    set_tests_properties(configurations.lacking.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "CMake Error at .*${pattern}.*${remedy}")
  elseif(answer MATCHES "^told:(.*)")
    peri_words_pattern(pattern "${CMAKE_MATCH_1}")
    set_tests_properties(configurations.lacking.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "-- PeriConnector in [^\n]*${pattern}\n(.*\n)?-- lacking: PeriConnector found"
      FAIL_REGULAR_EXPRESSION "CMake (Error|Warning)")
  else()
    set_tests_properties(configurations.lacking.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "-- lacking: PeriConnector found"
      FAIL_REGULAR_EXPRESSION "CMake (Error|Warning)|-- PeriConnector in ")
  endif()
endforeach()
