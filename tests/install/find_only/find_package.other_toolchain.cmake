# An MSVC tree is turned away in words from a MinGW-w64 project.
if(MSVC)
  find_program(PERI_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix)
endif()
set(CASE_IF MSVC AND PERI_MINGW_CXX)
set(CASE_OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
  "-DCMAKE_PREFIX_PATH=${prefix}" -DPERI_FIND_LANGUAGES=CXX)
