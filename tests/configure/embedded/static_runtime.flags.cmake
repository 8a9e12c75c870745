# MSVC: /MT in a parent's CMAKE_CXX_FLAGS, refused in words.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPARENT_CXX_FLAGS=/MT)
