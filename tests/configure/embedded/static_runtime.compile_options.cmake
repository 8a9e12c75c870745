# MSVC: -MTd in a parent's compile options for the connector, refused in words.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPARENT_COMPILE_OPTIONS=-MTd)
