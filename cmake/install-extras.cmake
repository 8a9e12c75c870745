# The install rules beside the primary ones (install-rules.cmake, which sets
# peri_toolchain_dir): the pkg-config files, and from a cross build with this
# repository's toolchain file that file and the Wine runner it names.

# The pkg-config files, relocatable: each finds the prefix from its own place
# (pkg-config's ${pcfiledir}), so a moved or copied tree needs no
# --define-prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(peri_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH peri_pc_up "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" peri_pc_up "${peri_pc_up}")
  set(peri_pc_prefix "\${pcfiledir}/${peri_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(peri_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(peri_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

# peri_install_pkg_config(NAME TARGET DESCRIPTION VERSION REQUIRES
# REQUIRES_PRIVATE) installs the pkg-config file of TARGET, whose headers are
# in include/NAME. A header-only library's file is NAME.pc; a shared
# library's is named after the library of the configuration installed
# (peri_connectord.pc in Debug, requiring vek_langd), so that each file in a
# prefix names a library that is there (BUILDING.md, "Debug beside Release").
function(peri_install_pkg_config name target description version requires requires_private)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(peri_pc_name "${name}")
    set(peri_pc_libs "")
  else()
    set(peri_pc_name "$<TARGET_FILE_BASE_NAME:${target}>")
    set(peri_pc_libs "-L\${libdir} -l$<TARGET_LINKER_FILE_BASE_NAME:${target}>")
  endif()
  set(peri_pc_include_dir "${name}")
  set(peri_pc_description "${description}")
  set(peri_pc_version "${version}")
  set(peri_pc_requires "${requires}")
  set(peri_pc_requires_private "${requires_private}")
  set(pc_in "${PROJECT_BINARY_DIR}/package/${name}.pc.in")
  set(pc_file "${PROJECT_BINARY_DIR}/package/pkgconfig-$<CONFIG>/${peri_pc_name}.pc")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/package/peri.pc.in" "${pc_in}" @ONLY)
  file(GENERATE OUTPUT "${pc_file}" INPUT "${pc_in}")
  install(FILES "${pc_file}"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT Development)
endfunction()

peri_install_pkg_config(peri_connector peri_connector "${PROJECT_DESCRIPTION}"
  "${PROJECT_VERSION}" peri_rem_info "$<TARGET_FILE_BASE_NAME:PeriConnector::vek_lang>")
get_target_property(peri_vek_lang_version PeriConnector::vek_lang VERSION)
peri_install_pkg_config(vek_lang PeriConnector::vek_lang "Contract library vek::lang (stand-in)"
  "${peri_vek_lang_version}" "" "")
peri_install_pkg_config(peri_rem_info PeriConnector::peri_rem_info
  "Declaration of IPeriRemInfo (stand-in)" "${PROJECT_VERSION}" "" "")

# A cross build made with one of this repository's toolchain files
# (MinGW-w64's, clang-cl's) installs it, and the Wine runner it names, so
# that a project built against the tree or its ZIP needs nothing else from
# here.
if(CMAKE_CROSSCOMPILING AND CMAKE_TOOLCHAIN_FILE)
  file(REAL_PATH "${CMAKE_TOOLCHAIN_FILE}" peri_toolchain_file BASE_DIRECTORY "${PROJECT_BINARY_DIR}")
  get_filename_component(peri_toolchain_name "${peri_toolchain_file}" NAME)
  if(peri_toolchain_file STREQUAL "${PROJECT_SOURCE_DIR}/cmake/${peri_toolchain_name}"
     AND peri_toolchain_name MATCHES "^(mingw-w64|clang-cl)-x86_64\\.cmake$")
    install(FILES "${peri_toolchain_file}"
      DESTINATION "${peri_toolchain_dir}" COMPONENT Development)
    install(PROGRAMS "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh"
      DESTINATION "${peri_toolchain_dir}" COMPONENT Development)
  endif()
endif()
