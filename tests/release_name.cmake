# The name a build gives itself, held to CHANGELOG.md: where the newest entry
# is Unreleased, the build is one between releases, so its version header
# names the next release with a pre-release mark (1.3.0-dev), never a
# release's bare name; where the newest entry is a release, the build is
# that release and names itself by its bare version.
#
# The package file name (CPACK_PACKAGE_FILE_NAME of the build's
# CPackConfig.cmake, given where the build makes packages) carries the same
# name.
#
#   cmake -DCHANGELOG=<CHANGELOG.md> -DHEADER=<peri_connector_version.h>
#         [-DCPACK_CONFIG=<CPackConfig.cmake>] -P release_name.cmake

file(STRINGS "${CHANGELOG}" entries REGEX "^## ")
file(STRINGS "${HEADER}" defines REGEX "^#define PERI_CONNECTOR_VERSION_[A-Z]+ ")
foreach(part MAJOR MINOR PATCH STRING)
  set(${part} "")
  foreach(line IN LISTS defines)
    if(line MATCHES "^#define PERI_CONNECTOR_VERSION_${part} \"?([^\"]*)\"?$")
      set(${part} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
set(numbers "${MAJOR}.${MINOR}.${PATCH}")
if(NOT STRING MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)(-[0-9A-Za-z.-]+)?$"
   OR NOT CMAKE_MATCH_1 STREQUAL numbers)
  message(FATAL_ERROR "${HEADER}: PERI_CONNECTOR_VERSION_STRING \"${STRING}\" is not "
    "${numbers} or ${numbers}-<pre-release mark>")
endif()
set(mark "${CMAKE_MATCH_2}")
if(DEFINED CPACK_CONFIG)
  include("${CPACK_CONFIG}")
  set(PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}")
  string(TOLOWER "peri_connector-${STRING}-" package_start)
  string(FIND "${PACKAGE_FILE_NAME}" "${package_start}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "The package file name ${PACKAGE_FILE_NAME} does not begin with "
      "${package_start}: it names another release than the build does (${STRING})")
  endif()
endif()

set(release_entry "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
list(GET entries 0 newest)
if(newest STREQUAL "## Unreleased")
  if(mark STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md's newest entry is Unreleased, but the build names itself "
      "${STRING}, as that release would: a build between releases carries the pre-release mark "
      "(peri_version_mark, CMakeLists.txt)")
  endif()
  list(LENGTH entries count)
  if(count GREATER 1)
    list(GET entries 1 released)
    if(NOT released MATCHES "${release_entry}")
      message(FATAL_ERROR "CHANGELOG.md: \"${released}\" is not \"## <version> - <date>\"")
    endif()
    if(NOT numbers VERSION_GREATER CMAKE_MATCH_1)
      message(FATAL_ERROR "The build names itself ${STRING}, the development of a release "
        "that is not newer than ${CMAKE_MATCH_1}, CHANGELOG.md's newest")
    endif()
  endif()
elseif(newest MATCHES "${release_entry}")
  if(NOT STRING STREQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "CHANGELOG.md's newest entry is the release ${CMAKE_MATCH_1}, but the "
      "build names itself ${STRING}: a release commit names itself by its version alone")
  endif()
else()
  message(FATAL_ERROR "CHANGELOG.md: the newest entry \"${newest}\" is neither \"## Unreleased\" "
    "nor \"## <version> - <date>\"")
endif()
message(STATUS "${STRING}, as CHANGELOG.md's newest entry (${newest}) says")
