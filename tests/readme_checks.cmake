# README.md's checks table and its default report line, held to what the
# library reports: PROGRAM (readme_checks) makes each check fail in the
# table's order and prints "<operation> | <message>"; each row's operation
# and report must be those, and its check the message's first words. Its
# Get with the default handler must write the README's line (any <line>)
# and end the process.
#
#   cmake -DPROGRAM=<readme_checks> -DREADME=<README.md> [-DEMULATOR=<command;...>] -P readme_checks.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/regex_quote.cmake")
file(READ "${README}" readme)
set(failures "")

# The table's rows: | `Operation` | check | fails when | `report` |
string(REGEX MATCHALL "\n\\| `[A-Za-z]+` \\| [a-z-]+ \\| [^|\n]* \\| `[^`\n]*` \\|" rows "${readme}")
if(NOT rows)
  message(FATAL_ERROR "README.md has no checks table")
endif()
set(expected "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "`([A-Za-z]+)` \\| ([a-z-]+) \\| [^|]* \\| `([^`]*)`" _ "${row}")
  set(operation "${CMAKE_MATCH_1}")
  set(check "${CMAKE_MATCH_2}")
  set(report "${CMAKE_MATCH_3}")
  string(FIND "${report}" "${check} failure: " at)
  if(NOT at EQUAL 0)
    list(APPEND failures "the row of ${operation}'s ${check} reports `${report}`, which does not begin with \"${check} failure: \"")
  endif()
  string(APPEND expected "${operation} | ${report}\n")
endforeach()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}"
  OUTPUT_VARIABLE reported ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" reported "${reported}")
if(NOT status EQUAL 0)
  list(APPEND failures "${PROGRAM} failed (${status}): ${errors}")
elseif(NOT reported STREQUAL expected)
  list(APPEND failures "the table says, in its order:\n${expected}the library reports:\n${reported}")
endif()

# The default report, as the README shows it.
if(NOT readme MATCHES "\n(\\[[A-Z]+\\] [^\n]*<line>[^\n]*)\n")
  message(FATAL_ERROR "README.md shows no default report line")
endif()
set(line "${CMAKE_MATCH_1}")
peri_regex_quote(pattern "${line}")
string(REPLACE "<line>" "[0-9]+" pattern "${pattern}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --default-report
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" errors "${errors}")
if(status EQUAL 0)
  list(APPEND failures "a failed Get under the default handler did not end the process")
endif()
if(NOT errors MATCHES "(^|\n)${pattern}\n")
  list(APPEND failures "a failed Get under the default handler wrote\n${errors}\nnot the README's line\n${line}")
endif()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "README.md's checks:\n${failures}")
endif()
