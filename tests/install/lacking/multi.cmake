# A multi-configuration consumer of Debug and Release, of a Debug-only prefix.
set(CASE_IF multi_generator)
set(CASE_GENERATOR "${multi_generator}")
set(CASE_OPTIONS ${lacking_find_Debug} "-DCMAKE_CONFIGURATION_TYPES=Debug\;Release")
set(CASE_FIXTURES ${lacking_fixture_Debug})
if(MSVC)
  set(CASE_EXPECT multi.msvc)
endif()
