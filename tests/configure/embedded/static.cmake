# A static parent is warned, unless it has said that it knows.
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
list(APPEND CASE_OPTIONS -DBUILD_SHARED_LIBS=OFF)
