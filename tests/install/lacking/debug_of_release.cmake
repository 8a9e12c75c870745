# A Debug consumer of a Release-only prefix.
set(CASE_IF single_generator)
set(CASE_GENERATOR "${single_generator}")
set(CASE_OPTIONS ${lacking_find_Release} -DCMAKE_BUILD_TYPE=Debug)
set(CASE_FIXTURES ${lacking_fixture_Release})
if(MSVC)
  set(CASE_EXPECT debug_of_release.msvc)
endif()
