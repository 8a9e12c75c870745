# What a Windows build's installed DLLs must carry, read from the installed
# tree and the package: version resources, symbol files, ASLR and DEP; and
# under Wine, a missing DLL named at once.

# ---- the version resources of the installed DLLs, as a small Windows
# program reads them with GetFileVersionInfo (the rows
# version_resource.<name> of file_reads.txt)
if(WIN32)
  add_executable(read_version read_version.cpp)
  peri_target_defaults(read_version)
  peri_tree(install _ installed)
  string(REPLACE "." ";" numbers "${PROJECT_VERSION}.0.0.0")
  list(SUBLIST numbers 0 4 numbers)
  list(JOIN numbers "." version_4)
  set(read_version ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:read_version>")
  list(JOIN read_version "$<SEMICOLON>" read_version)
  foreach(name peri_connector vek_lang)
    peri_read_files(command version_resource.${name} "${prefix}"
      "-DTOOL_read_version=${read_version}" "-Dversion=${PROJECT_VERSION}"
      "-Dproduct_version=${peri_version_full}"
      "-Dversion_4=${version_4}")
    add_test(NAME install.version_resource.${name} COMMAND ${command})
    set_tests_properties(install.version_resource.${name} PROPERTIES
      FIXTURES_REQUIRED ${installed})
  endforeach()
endif()

# ---- the symbol files: in the installed tree (every component), and from
# the package's two archives unpacked into one folder, beside the DLLs
if(WIN32)
  set(operations "vek::ctlrsvc::peripherals::PeriConnector::")
  peri_library_file(connector_dll peri_connector "$<CONFIG>")
  peri_library_file(lang_dll vek_lang "$<CONFIG>")
  set(symbol_dlls
    "${connector_dll}:${operations}SetIPeriRemInfo,${operations}GetIPeriRemInfo,${operations}ClearIPeriRemInfo"
    "${lang_dll}:vek::lang::Assertion::fatal")
  if(MINGW AND PERI_CONNECTOR_INSTALL_RUNTIME)
    list(APPEND symbol_dlls "libstdc++-6.dll:std::terminate"
      "libgcc_s_seh-1.dll:_Unwind_RaiseException" "libwinpthread-1.dll:pthread_create")
  endif()
  set(symbol_tools "")
  if(MINGW)
    set(symbol_tools "-DOBJCOPY=${CMAKE_OBJCOPY}" "-DNM=${CMAKE_NM}")
  elseif(PERI_LLVM_READOBJ AND PERI_LLVM_PDBUTIL)
    set(symbol_tools "-DLLVM_READOBJ=${PERI_LLVM_READOBJ}" "-DLLVM_PDBUTIL=${PERI_LLVM_PDBUTIL}")
  else()
    message(STATUS "No llvm-readobj and llvm-pdbutil: the PDB tests are left out")
  endif()
  add_test(NAME package.unpack_symbols
    COMMAND "${CMAKE_COMMAND}" "-DARCHIVE=${work}/packages/${symbols_package_file}"
      "-DDESTINATION=${unpacked}" -DKEEP=ON -P "${CMAKE_CURRENT_SOURCE_DIR}/unpack.cmake")
  peri_tree(package _ unpacked_fixture)
  peri_tree(package_symbols _ symbols_fixture)
  set_tests_properties(package.unpack_symbols PROPERTIES
    FIXTURES_REQUIRED ${unpacked_fixture} FIXTURES_SETUP ${symbols_fixture})
  # The main archive is checked (for debug information) before the symbols join it.
  peri_tree_writer(package package.unpack_symbols)
  if(symbol_tools)
    foreach(tree install package)
      if(tree STREQUAL "install")
        peri_tree(install dir fixture)
      else()
        peri_tree(package_symbols dir fixture)
      endif()
      add_test(NAME ${tree}.symbols
        COMMAND "${CMAKE_COMMAND}" "-DTREE=${dir}" "-DDLLS=${symbol_dlls}"
          "-DWORK=${work}/${tree}_symbols" ${symbol_tools}
          -P "${CMAKE_CURRENT_SOURCE_DIR}/check_symbols.cmake")
      set_tests_properties(${tree}.symbols PROPERTIES FIXTURES_REQUIRED ${fixture})
    endforeach()
  endif()
endif()

# ---- ASLR and DEP in every DLL that the installed tree and the package
# ship: the project's and the C++ runtime's (the rows dll_characteristics
# of file_reads.txt)
if(WIN32 AND NOT PERI_PE_OBJDUMP)
  message(STATUS "No llvm-objdump: the DllCharacteristics tests are left out")
elseif(WIN32)
  foreach(tree install package)
    peri_tree(${tree} dir fixture)
    peri_read_files(command dll_characteristics "${dir}")
    add_test(NAME ${tree}.dll_characteristics COMMAND ${command})
    set_tests_properties(${tree}.dll_characteristics PROPERTIES FIXTURES_REQUIRED ${fixture})
    # Before a consumer installs its own DLL into the tree.
    peri_tree_check(${tree} ${tree}.dll_characteristics)
  endforeach()
endif()

# ---- under Wine, a program whose DLL is missing is named at once and not
# started again: the connector, and the C++ runtime that only the tree brings
# of a MinGW-w64 build (the runner's --no-mingw-runtime must keep MinGW's
# copy out of reach)
if(PERI_TEST_UNDER_WINE)
  # The test is named after the DLL's plain name, the file removed is the
  # configuration's (Debug's peri_connectord.dll).
  peri_library_file(connector_dll peri_connector "$<CONFIG>")
  set(dlls "peri_connector.dll|${connector_dll}")
  if(MINGW)
    list(APPEND dlls "libstdc++-6.dll|libstdc++-6.dll")
  endif()
  peri_tree(install_consumer tree fixture)
  foreach(case IN LISTS dlls)
    string(REGEX MATCH "^([^|]+)\\|(.+)$" _ "${case}")
    set(dll "${CMAKE_MATCH_1}")
    add_test(NAME install.missing_dll.${dll}
      COMMAND "${CMAKE_COMMAND}" "-DTREE=${tree}" "-DCOPY=${work}/missing_${dll}"
        "-DREMOVE=bin/${CMAKE_MATCH_2}" -DPROGRAM=bin/module_consumer.exe
        "-DRUNNER=${installed_emulator}" -P "${CMAKE_CURRENT_SOURCE_DIR}/check_missing_dll.cmake")
    set_tests_properties(install.missing_dll.${dll} PROPERTIES FIXTURES_REQUIRED ${fixture})
  endforeach()
endif()

