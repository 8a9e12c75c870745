# From the environment, when the cache has none, and said so.
list(APPEND CASE_ENVIRONMENT "PERI_MSVC_SDK_DIR=set:${work}/lacks.sdk_lib_um_x86_64")
