# A Release consumer of a Debug-only prefix that maps the configuration
# itself: found, nothing told.
set(CASE_IF single_generator)
set(CASE_GENERATOR "${single_generator}")
set(CASE_OPTIONS ${lacking_find_Debug} -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_MAP_IMPORTED_CONFIG_RELEASE=Debug)
set(CASE_FIXTURES ${lacking_fixture_Debug})
