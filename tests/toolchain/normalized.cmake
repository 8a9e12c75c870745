# The folder named through "..": the file takes it normalized (the compiler
# writes the headers' paths into what it builds as it is given them), and
# names it so.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/complete/../lacks.crt_include")
