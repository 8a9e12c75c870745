# MSVC: the DLL runtime named explicitly configures without a word.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreadedDLL)
