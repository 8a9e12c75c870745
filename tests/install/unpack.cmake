# Unpacks ARCHIVE into DESTINATION, which is emptied first.
#
#   cmake -DARCHIVE=<file> -DDESTINATION=<dir> -P unpack.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${DESTINATION}")
file(ARCHIVE_EXTRACT INPUT "${ARCHIVE}" DESTINATION "${DESTINATION}")
message(STATUS "${ARCHIVE} unpacked into ${DESTINATION}")
