# A parent that adds the connector twice is told so.
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
list(APPEND CASE_OPTIONS -DPARENT_ADDS_TWICE=ON)
