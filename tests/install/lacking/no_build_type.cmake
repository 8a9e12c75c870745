# A consumer without a build type, of a Debug-only prefix.
set(CASE_IF single_generator)
set(CASE_GENERATOR "${single_generator}")
set(CASE_OPTIONS ${lacking_find_Debug} -DCMAKE_BUILD_TYPE=)
set(CASE_FIXTURES ${lacking_fixture_Debug})
if(MSVC)
  set(CASE_EXPECT no_build_type.msvc)
endif()
