# A misspelt build type, where a single-configuration generator reads it.
set(CASE_IF NOT peri_multi_config)
list(APPEND CASE_OPTIONS -DCMAKE_BUILD_TYPE=Relase)
