# `docs`: the API documentation as HTML in <build>/docs/html, from the public
# header and the platform stand-ins' headers alone. The Markdown documents
# stay Markdown, read in the repository, where their links work as written.
# Any Doxygen warning fails the target. Without Doxygen the target still
# exists and says how to get it.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  add_custom_target(docs
    COMMAND "${CMAKE_COMMAND}" -E echo
      "docs: Doxygen was not found when this build was configured; install it (on Debian: apt-get install doxygen) and configure again"
    COMMAND "${CMAKE_COMMAND}" -E false
    VERBATIM)
  return()
endif()

set(DOXYGEN_PROJECT_NAME "peri_connector")
set(DOXYGEN_PROJECT_NUMBER "${peri_version_full}")
set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/docs")
set(DOXYGEN_STRIP_FROM_PATH "${PROJECT_SOURCE_DIR}")
set(DOXYGEN_GENERATE_HTML YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_NO_PARAMDOC YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_ENABLE_PREPROCESSING YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED "PERI_CONNECTOR_EXPORT=" "VEK_LANG_EXPORT=")

set(peri_headers
  connector/peri_connector.h platform/lang/vek_lang.h platform/peripherals/i_peri_rem_info.h)
list(TRANSFORM peri_headers PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE peri_header_inputs)
doxygen_add_docs(docs ${peri_header_inputs}
  COMMENT "Building the API documentation (HTML) in ${PROJECT_BINARY_DIR}/docs/html")
