# Settings shared by every target of the project.
include(GenerateExportHeader)

# MSVC's RelWithDebInfo inlines as Release does. CMake gives it /Ob1, which
# expands only functions marked inline, so the standard library's
# one-instruction templates (shared_ptr's comparison with nullptr, the
# atomics' helpers) stay calls in every operation. Replaced in the build
# type's own flags, for every target below this directory: a second /Ob
# would draw cl's D9025 "overriding" warning, an error under /WX.
if(MSVC)
  string(REPLACE "/Ob1" "/Ob2" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()

# C++17 without extensions, the project's warning set, and hidden symbols by
# default so that a shared library exports only what it marks.
function(peri_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_17)
  set_target_properties(${target} PROPERTIES
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(MSVC)
    # /EHsc, the standard exception model, whatever CMAKE_CXX_FLAGS holds:
    # a report handler's exception leaves the connector's operations.
    target_compile_options(${target} PRIVATE /W4 /permissive- /EHsc)
    # std::getenv is standard C++; MSVC would have its own _dupenv_s instead.
    target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
  if(WIN32)
    # <windows.h> would define min and max as macros, which break
    # std::numeric_limits<T>::max() and std::min wherever it is included.
    target_compile_definitions(${target} PRIVATE NOMINMAX)
  endif()
endfunction()

# On ELF, a shared library exports exactly what its version script lists,
# whatever the toolchain adds by default, and links no undefined symbol.
function(peri_version_script target script)
  if(NOT WIN32 AND NOT APPLE)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script}" "LINKER:--no-undefined")
    set_target_properties(${target} PROPERTIES LINK_DEPENDS "${script}")
  endif()
endfunction()
