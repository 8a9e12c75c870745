# Checks which of the project's libraries PROGRAM loads: the libraries it
# names (ELF NEEDED, PE import table, as `objdump -p` prints them, GNU's or
# LLVM's), and those they name in turn, each looked for in TREE's lib/ and
# bin/. Of those whose names match PATTERN, exactly EXPECTED must be there:
# the connector and the contract library of one configuration, and neither
# of the other's.
#
#   cmake -DPROGRAM=<file> -DTREE=<dir> -DOBJDUMP=<objdump> -DPATTERN=<regex>
#         -DEXPECTED=<name;...> -P check_loaded.cmake
cmake_minimum_required(VERSION 3.25)
set(pending "${PROGRAM}")
set(seen "")
set(loaded "")
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${file} failed")
  endif()
  string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\r\n]+" names "${headers}")
  list(TRANSFORM names REPLACE "^(NEEDED|DLL Name:)[ \t]+" "")
  foreach(name IN LISTS names)
    if(name IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${name}")
    if(name MATCHES "${PATTERN}")
      list(APPEND loaded "${name}")
    endif()
    foreach(dir lib bin)
      if(EXISTS "${TREE}/${dir}/${name}")
        list(APPEND pending "${TREE}/${dir}/${name}")
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
list(SORT loaded)
list(SORT EXPECTED)
get_filename_component(program_name "${PROGRAM}" NAME)
if(NOT loaded STREQUAL EXPECTED)
  message(FATAL_ERROR "${program_name} loads ${loaded}, not ${EXPECTED}")
endif()
message(STATUS "${program_name} loads ${loaded}")
