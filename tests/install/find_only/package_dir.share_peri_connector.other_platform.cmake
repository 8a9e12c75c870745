# The package in share/peri_connector (package_dir.cmake), found through
# PeriConnector_DIR by a project built for another platform. The
# configuration file computes the prefix from its own folder, one level
# shallower here than lib/cmake/PeriConnector: the project is told the
# tree's true place, and in a MinGW-w64 tree the toolchain file's.
set(tree "${work}/package_dir/share_peri_connector/prefix")
set(remedy "")
if(installed_toolchain)
  set(remedy ", or build this project with the toolchain file the package brings: -DCMAKE_TOOLCHAIN_FILE=${tree}/${installed_toolchain}")
endif()
set(CASE_OPTIONS ${other_platform} "-DPeriConnector_DIR=${tree}/share/peri_connector")
set(CASE_FIXTURES peri_package_dir_share_peri_connector)
