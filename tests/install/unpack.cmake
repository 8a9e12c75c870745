# Unpacks ARCHIVE into DESTINATION, which is emptied first unless KEEP is
# set (to add a second archive of the same package beside the first).
#
#   cmake -DARCHIVE=<file> -DDESTINATION=<dir> [-DKEEP=ON] -P unpack.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT KEEP)
  file(REMOVE_RECURSE "${DESTINATION}")
endif()
file(ARCHIVE_EXTRACT INPUT "${ARCHIVE}" DESTINATION "${DESTINATION}")
message(STATUS "${ARCHIVE} unpacked into ${DESTINATION}")
