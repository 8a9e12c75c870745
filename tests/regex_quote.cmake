# peri_regex_quote(OUT TEXT): a regular expression that matches TEXT
# literally, each character special to CMake's regular expressions behind a
# backslash. Included by the build's files and by the -P scripts alike.
function(peri_regex_quote out text)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" quoted "${text}")
  set(${out} "${quoted}" PARENT_SCOPE)
endfunction()
