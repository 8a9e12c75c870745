# Shared libraries only: a static build is refused.
list(APPEND CASE_OPTIONS -DBUILD_SHARED_LIBS=OFF)
