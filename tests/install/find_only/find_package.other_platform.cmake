# The package found by a project built for another platform (other_platform:
# how a project builds for it).
set(CASE_OPTIONS ${other_platform} "-DCMAKE_PREFIX_PATH=${prefix}")
