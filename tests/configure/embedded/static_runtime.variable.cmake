# MSVC: the static runtime, set by a parent after its project() in
# CMAKE_MSVC_RUNTIME_LIBRARY, refused in words.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreaded)
