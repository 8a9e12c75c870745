# Configures, and the connector says one status line at most, and nothing
# else (quiet-check.cmake).
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
set(CASE_EXPECT quiet)
