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

# Every configuration that ships has its PDBs, for debuggers and crash
# dumps: Release and MinSizeRel compile debug information as Debug and
# RelWithDebInfo do, and link with /DEBUG. /DEBUG turns off the linker's
# /OPT:REF and /OPT:ICF, which drop unreferenced functions and fold
# identical ones; they are turned back on, so the DLLs stay as lean as
# without it. For every target below this directory; a format the build
# chose itself is kept.
if(MSVC)
  if(CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "(^| )[-/](Z[7iI])( |$)")
    # The format is in the flags (policy CMP0141 OLD where the languages
    # were enabled, in a parent project): the same one for the others.
    set(peri_debug_format "/${CMAKE_MATCH_2}")
    foreach(config RELEASE MINSIZEREL)
      if(NOT CMAKE_CXX_FLAGS_${config} MATCHES "(^| )[-/]Z[7iI]( |$)")
        string(APPEND CMAKE_CXX_FLAGS_${config} " ${peri_debug_format}")
      endif()
    endforeach()
  elseif(NOT DEFINED CMAKE_MSVC_DEBUG_INFORMATION_FORMAT)
    # CMake's default gives Debug and RelWithDebInfo /Zi, and the others none.
    set(CMAKE_MSVC_DEBUG_INFORMATION_FORMAT ProgramDatabase)
  endif()
  foreach(config RELEASE MINSIZEREL)
    foreach(kind SHARED MODULE EXE)
      if(NOT CMAKE_${kind}_LINKER_FLAGS_${config} MATCHES "(^| )[-/][Dd][Ee][Bb][Uu][Gg]( |:|$)")
        string(APPEND CMAKE_${kind}_LINKER_FLAGS_${config} " /DEBUG /OPT:REF /OPT:ICF")
      endif()
    endforeach()
  endforeach()
endif()

# The PDB's checksums of the sources by SHA-256, not MD5: cl.exe's
# /ZH:SHA_256. clang-cl 14 accepts that option and ignores it (its PDBs keep
# MD5), so a clang-cl gets the hash only where it takes it as its own
# -gsrc-hash=sha256.
if(MSVC AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(/clang:-gsrc-hash=sha256 PERI_CLANG_CL_SOURCE_HASH_SHA256)
endif()

# C++17 without extensions, the project's warning set (for C++ sources: the
# RC compiler of a DLL's version resource takes none of it), and hidden
# symbols by default so that a shared library exports only what it marks.
function(peri_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_17)
  set_target_properties(${target} PROPERTIES
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(MSVC)
    # /EHsc, the standard exception model, whatever CMAKE_CXX_FLAGS holds:
    # a report handler's exception leaves the connector's operations.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/W4;/permissive-;/EHsc>")
    # std::getenv is standard C++; MSVC would have its own _dupenv_s instead.
    target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
  else()
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic>")
  endif()
  # ASLR, high-entropy (64-bit) ASLR and DEP, stated rather than left to
  # the linker's defaults, which may change.
  if(MSVC)
    target_link_options(${target} PRIVATE /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT)
    # What Windows' secure development checks read from a shipped image, in
    # every configuration, beside the /GS stack cookie (the compiler's
    # default, kept):
    #  - Control Flow Guard (/guard:cf, compile and link): indirect calls
    #    go through the loader's check, and the image lists its valid call
    #    targets;
    #  - /CETCOMPAT: marked compatible with CET shadow stacks, so a
    #    process that enforces them for every module loads it;
    #  - /PDBALTPATH:%_PDB%: the debug directory names the PDB by its file
    #    name alone, not by the build tree's path (the linker expands
    #    %_PDB%);
    #  - SHA-256 checksums of the sources in the PDB (above).
    # Not for the RC compiler of the version resource.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/guard:cf>")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
      target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/ZH:SHA_256>")
    elseif(PERI_CLANG_CL_SOURCE_HASH_SHA256)
      target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/clang:-gsrc-hash=sha256>")
    endif()
    target_link_options(${target} PRIVATE /guard:cf /CETCOMPAT /PDBALTPATH:%_PDB%)
  elseif(MINGW)
    target_link_options(${target} PRIVATE "LINKER:--dynamicbase,--high-entropy-va,--nxcompat")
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

# An installed shared library finds the libraries it imports beside it
# ($ORIGIN on ELF), whoever installs it: this project's rules or a parent
# project's own install(TARGETS). Added to what CMAKE_INSTALL_RPATH gave the
# target. Windows finds DLLs beside the program instead.
function(peri_install_rpath target)
  if(APPLE)
    set(origin "@loader_path")
  elseif(UNIX)
    set(origin "$ORIGIN")
  else()
    return()
  endif()
  get_target_property(rpath ${target} INSTALL_RPATH)
  if(NOT rpath)
    set(rpath "")
  endif()
  if(NOT origin IN_LIST rpath)
    list(APPEND rpath "${origin}")
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
endfunction()

# peri_windows_dll(<target> <description>): what a Windows team expects of a
# shipped DLL, given to one of this project's shared libraries on Windows:
#  - a version resource (cmake/version.rc.in, compiled by the toolchain's RC
#    compiler): the target's VERSION as FileVersion, the project's as
#    ProductVersion, <description> as FileDescription, the DLL's file name;
#  - with MinGW-w64, a symbol file <dll>.debug beside the DLL (objcopy
#    --only-keep-debug) and a .gnu_debuglink in the DLL that names it and
#    holds its CRC. GNU strip keeps the link, so the DLL that
#    `cmake --install --strip` and cpack strip still finds its symbols. MSVC
#    writes its PDB at link time.
function(peri_windows_dll target description)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(version ${target} VERSION)
  # The names of the configuration's own file (a Debug build's carries its
  # DEBUG_POSTFIX), given when the build is generated: one resource file per
  # configuration.
  set(peri_rc_file_name "$<TARGET_FILE_NAME:${target}>")
  set(peri_rc_internal_name "$<TARGET_FILE_BASE_NAME:${target}>")
  set(peri_rc_description "${description}")
  set(peri_rc_file_version "${version}")
  set(peri_rc_product_name "${PROJECT_NAME}")
  # ProductVersion is the release's name, a pre-release mark included; the
  # fixed part's PRODUCTVERSION, which installers compare, its numbers.
  set(peri_rc_product_version "${peri_version_full}")
  set(peri_rc_product_numbers "${PROJECT_VERSION}")
  set(peri_rc_file_numbers "${version}")
  # The fixed part holds four numbers; a shorter version is padded with 0.
  foreach(kind file product)
    string(REPLACE "." ";" numbers "${peri_rc_${kind}_numbers}")
    list(APPEND numbers 0 0 0)
    list(SUBLIST numbers 0 4 numbers)
    list(JOIN numbers "," peri_rc_${kind}_version_commas)
  endforeach()
  # The copyright line of the license, whose holder is the company.
  file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" peri_rc_copyright REGEX "^Copyright " LIMIT_COUNT 1)
  string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" peri_rc_company "${peri_rc_copyright}")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version.rc.in" "${rc}.in" @ONLY)
  file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}_version-$<CONFIG>.rc" INPUT "${rc}.in")
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${target}_version-$<CONFIG>.rc")

  if(MINGW)
    if(NOT CMAKE_OBJCOPY)
      message(FATAL_ERROR "peri_windows_dll: no objcopy in this toolchain for ${target}'s symbol file")
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_OBJCOPY}" --only-keep-debug "$<TARGET_FILE:${target}>" "$<TARGET_FILE:${target}>.debug"
      COMMAND "${CMAKE_OBJCOPY}" "--add-gnu-debuglink=$<TARGET_FILE:${target}>.debug" "$<TARGET_FILE:${target}>"
      COMMENT "Symbol file $<TARGET_FILE_NAME:${target}>.debug"
      VERBATIM)
  endif()
endfunction()
