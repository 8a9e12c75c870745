# A misspelt entry of CMAKE_CONFIGURATION_TYPES, where a multi-configuration
# generator reads it.
set(CASE_IF peri_multi_config)
list(APPEND CASE_OPTIONS "-DCMAKE_CONFIGURATION_TYPES=Debug\;Relase")
