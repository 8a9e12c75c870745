# Builds the connector alone in another build type, with this build's
# toolchain and flags, and checks its exports with check_exports.cmake: the
# version script and visibility settings must hold in every build type, not
# only in the one the suite was built in (an unoptimised build, for one,
# keeps out-of-line copies of the standard library's templates).
#
#   cmake -DSOURCE_DIR=<project> -DBINARY_DIR=<dir> -DBUILD_TYPE=<type>
#         -DGENERATOR=<generator> -DLIBRARY_NAME=<file name> [-DTOOLCHAIN_FILE=<file>]
#         [-DCXX_COMPILER=<c++>] [-DCXX_FLAGS=<flags>] [-DLINKER_FLAGS=<flags>]
#         <tool definitions of check_exports.cmake> -P check_exports_in_build_type.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed: ${command}")
  endif()
endfunction()

set(settings
  "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  -DPERI_CONNECTOR_BUILD_TESTS=OFF
  -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
  -DPERI_CONNECTOR_BUILD_BENCHMARKS=OFF)
if(TOOLCHAIN_FILE)
  list(APPEND settings "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}")
elseif(CXX_COMPILER)
  list(APPEND settings "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
endif()
list(APPEND settings "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}")

run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}" ${settings})
run("${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target peri_connector)

file(GLOB_RECURSE library LIST_DIRECTORIES false "${BINARY_DIR}/*/${LIBRARY_NAME}")
list(LENGTH library found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "expected one ${LIBRARY_NAME} under ${BINARY_DIR}, found: ${library}")
endif()

set(check_arguments "-DLIBRARY=${library}")
foreach(tool NM READELF OBJDUMP CXXFILT)
  if(${tool})
    list(APPEND check_arguments "-D${tool}=${${tool}}")
  endif()
endforeach()
run("${CMAKE_COMMAND}" ${check_arguments} -P "${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake")
message(STATUS "${BUILD_TYPE}: exports as required")
