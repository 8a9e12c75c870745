# Checks what Windows' secure development checks read from an MSVC-built
# image (llvm-readobj --file-headers --coff-load-config
# --coff-debug-directory, and the code as llvm-objdump -d disassembles it):
#  - Control Flow Guard: the GUARD_CF DLL characteristic; a load
#    configuration whose GuardFlags say the image is instrumented
#    (CF_INSTRUMENTED, 0x100) and lists its valid call targets
#    (CF_FUNCTION_TABLE_PRESENT, 0x400); and code that calls through the
#    guard's check or dispatch pointer. The linker writes the flags for
#    /guard:cf at link time alone; only the code shows that it was compiled
#    with /guard:cf (each image checked makes indirect calls: the
#    connector's and the contract library's std::shared_ptr and handler
#    calls, a consumer's calls through pointers);
#  - the /GS stack cookie registered in the load configuration
#    (SecurityCookie);
#  - the CET shadow-stack compatible entry of the debug directory
#    (IMAGE_DLL_CHARACTERISTICS_EX_CET_COMPAT);
#  - with a PDB name given, the debug directory names the PDB by that file
#    name alone, without the build machine's folder. That the PDB beside
#    the image is the one it records (GUID and age) is install.symbols' and
#    package.symbols' check.
#
# FILES is a list of "<image>" or "<image>|<PDB file name>".
#
#   cmake -DLLVM_READOBJ=<tool> -DLLVM_OBJDUMP=<tool> -DFILES=<list> -P check_hardening.cmake
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/run_tool.cmake")

# HEX & MASK is MASK.
function(has_bits out hex mask)
  math(EXPR set "${hex} & ${mask}")
  if(set EQUAL ${mask})
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(errors "")
foreach(entry IN LISTS FILES)
  string(REGEX MATCH "^([^|]+)(\\|(.+))?$" _ "${entry}")
  set(image "${CMAKE_MATCH_1}")
  set(pdb "${CMAKE_MATCH_3}")
  get_filename_component(name "${image}" NAME)
  if(NOT EXISTS "${image}")
    list(APPEND errors "${image}: no such file")
    continue()
  endif()
  peri_run_tool(dump "${LLVM_READOBJ}" --file-headers --coff-load-config --coff-debug-directory "${image}")
  set(missing "")

  # The optional header's DLL characteristics, the flags before the stack sizes.
  if(NOT dump MATCHES "\n  Characteristics \\[ \\((0x[0-9A-Fa-f]+)\\)[^]]*\\]\n  SizeOfStackReserve")
    list(APPEND missing "DLL characteristics")
  else()
    has_bits(guard_cf "${CMAKE_MATCH_1}" 0x4000)
    if(NOT guard_cf)
      list(APPEND missing "GUARD_CF (DLL characteristics ${CMAKE_MATCH_1})")
    endif()
  endif()

  if(NOT dump MATCHES "\nLoadConfig \\[")
    list(APPEND missing "a load configuration")
  else()
    # GuardFlags as a number, or as flags after their sum (newer llvm-readobj).
    string(REGEX MATCH "GuardFlags(: | \\[ \\()(0x[0-9A-Fa-f]+)" _ "${dump}")
    set(guard_flags "${CMAKE_MATCH_2}")
    has_bits(instrumented "${guard_flags}" 0x100)
    has_bits(table "${guard_flags}" 0x400)
    if(NOT instrumented OR NOT table)
      list(APPEND missing "GuardFlags CF_INSTRUMENTED and CF_FUNCTION_TABLE_PRESENT (${guard_flags})")
    endif()
    if(NOT dump MATCHES "SecurityCookie: 0x0*[1-9A-Fa-f]")
      list(APPEND missing "a registered SecurityCookie")
    endif()
    # Code that loads or calls the check or dispatch pointer, whose address
    # llvm-objdump prints after a RIP-relative operand.
    set(pointers "")
    foreach(pointer GuardCFCheckFunction GuardCFCheckDispatch)
      if(dump MATCHES "${pointer}: 0x0*([1-9A-Fa-f][0-9A-Fa-f]*)")
        string(TOLOWER "${CMAKE_MATCH_1}" address)
        list(APPEND pointers "${address}")
      endif()
    endforeach()
    list(JOIN pointers "|" pointers)
    peri_run_tool(code "${LLVM_OBJDUMP}" -d --no-show-raw-insn "${image}")
    if(NOT pointers OR NOT code MATCHES "# 0x0*(${pointers})\n")
      list(APPEND missing "code that calls through Control Flow Guard's check")
    endif()
  endif()

  if(NOT dump MATCHES "IMAGE_DLL_CHARACTERISTICS_EX_CET_COMPAT ")
    list(APPEND missing "the EX_CET_COMPAT debug directory entry")
  endif()

  set(pdb_note "")
  if(pdb)
    string(REGEX MATCH "PDBFileName: ([^\r\n]*)" _ "${dump}")
    set(recorded "${CMAKE_MATCH_1}")
    if(NOT recorded STREQUAL pdb)
      list(APPEND missing "the PDB named ${pdb} alone (it names \"${recorded}\")")
    endif()
    set(pdb_note ", PDB ${pdb}")
  endif()

  if(missing)
    list(JOIN missing ", " missing)
    list(APPEND errors "${name} lacks ${missing}")
  else()
    message(STATUS "${name}: GUARD_CF, GuardFlags ${guard_flags}, guarded calls, SecurityCookie, EX_CET_COMPAT${pdb_note}")
  endif()
endforeach()
if(errors)
  list(JOIN errors "\n  " errors)
  message(FATAL_ERROR "hardening:\n  ${errors}")
endif()
