# peri_run_tool(OUT COMMAND...): runs COMMAND and sets OUT to what it
# printed; a command that fails stops the calling script, with its words.
# Included by the -P scripts that read files with the toolchain's tools.
function(peri_run_tool out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
