# A prefix that lacks a configuration the consumer builds: the package config
# says which one the consumer takes; with MSVC, where Debug (/MDd) and the
# others (/MD) differ in their C++ runtime, a consumer that would take the
# other runtime's build is refused, unless it maps the configuration itself.

set(lacking "${work}/lacking")
# A prefix holding the library alone, built and installed in one
# configuration: this project's build of it (peri_project).
foreach(config Debug Release)
  peri_project(${config})
  set(lacking_prefix_${config} "${project_prefix}")
  set(lacking_fixture_${config} ${project_fixture})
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

# How a consumer finds each prefix.
foreach(config Debug Release)
  peri_consumer_options(lacking_find_${config} "${lacking_prefix_${config}}" DIR)
endforeach()
# Each consumer is a case file in lacking/ (peri_add_cases, ../CMakeLists.txt),
# configured with one of the generators above (a case whose generator this
# build has none beside is left out), which expects the package's words: a
# line told (<case>-stdout.txt), with MSVC a refusal where the runtimes would
# mix (<case>.msvc-stderr.txt), or nothing at all.
peri_add_cases("${CMAKE_CURRENT_SOURCE_DIR}/lacking" PREFIX configurations.lacking.)
