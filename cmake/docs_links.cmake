# Run after Doxygen by the `docs` target: makes the Markdown pages' links
# work in the HTML as they work on the repository's web view.
# - Headings get the anchors GitHub gives them (lower case, punctuation
#   dropped, blanks as hyphens), beside Doxygen's own.
# - `file.md#anchor` leads to that document's page; a link to a header in
#   the docs leads to its page; any other file or folder of the repository
#   that a document links to is copied under html/files/ and linked there.
#
#   cmake -DHTML_DIR=<html> -DSOURCE_DIR=<project> "-DDOCUMENTS=<md files>"
#         [-DMAIN_PAGE=README.md] -P docs_links.cmake
cmake_minimum_required(VERSION 3.25)

# Doxygen's page for a document or header (a path relative to SOURCE_DIR).
function(page_of path out)
  if(path STREQUAL "${MAIN_PAGE}")
    set(page index.html)
  elseif(path MATCHES "\\.md$")
    string(REGEX REPLACE "\\.md$" "" page "${path}")
    string(REPLACE "/" "_" page "md_${page}.html")
  else()
    get_filename_component(page "${path}" NAME)
    string(REPLACE "_" "__" page "${page}")
    string(REPLACE "." "_8" page "${page}")
    string(APPEND page ".html")
  endif()
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

foreach(document IN LISTS DOCUMENTS)
  page_of("${document}" page)
  set(file "${HTML_DIR}/${page}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no page ${page} for ${document}")
  endif()
  file(READ "${file}" html)
  get_filename_component(dir "${document}" DIRECTORY)

  # GitHub's anchors on the headings.
  string(REGEX MATCHALL "<h[1-6]><a class=\"anchor\" id=\"[^\"]+\"></a>\n?[^<]*(<[^/][^<]*</[a-z]+>[^<]*)*</h"
    headings "${html}")
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^<h[1-6]><a class=\"anchor\" id=\"[^\"]+\"></a>|</h$" "" text "${heading}")
    string(REGEX REPLACE "<[^>]*>|&[a-z]+;" "" text "${text}")
    string(STRIP "${text}" text)
    string(TOLOWER "${text}" text)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" text "${text}")
    string(REPLACE " " "-" text "${text}")
    string(REGEX REPLACE "(id=\"[^\"]+\"></a>)" "\\1<a id=\"${text}\"></a>" marked "${heading}")
    string(REPLACE "${heading}" "${marked}" html "${html}")
  endforeach()

  # Links to the repository's files, as the document wrote them.
  string(REGEX MATCHALL "href=\"[^\":#]+(#[^\"]*)?\"" links "${html}")
  list(REMOVE_DUPLICATES links)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^href=\"([^\"#]*)(#[^\"]*)?\"$" "\\1" target "${link}")
    set(anchor "${CMAKE_MATCH_2}")
    if(EXISTS "${HTML_DIR}/${target}" AND NOT IS_DIRECTORY "${HTML_DIR}/${target}")
      continue()  # one of Doxygen's own
    endif()
    set(path "${target}")
    if(dir)
      set(path "${dir}/${path}")
    endif()
    cmake_path(NORMAL_PATH path)
    if(NOT EXISTS "${SOURCE_DIR}/${path}")
      continue()  # left for the link check to report
    endif()
    page_of("${path}" page)
    if(NOT (path MATCHES "\\.(md|h)$" AND EXISTS "${HTML_DIR}/${page}"))
      # Not a page of the docs: a copy under files/.
      set(page "files/${path}")
      get_filename_component(parent "${HTML_DIR}/${page}" DIRECTORY)
      if(IS_DIRECTORY "${SOURCE_DIR}/${path}")
        file(COPY "${SOURCE_DIR}/${path}/" DESTINATION "${HTML_DIR}/${page}")
        string(REGEX REPLACE "/$" "" page "${page}")
        string(APPEND page "/index.html")
        file(GLOB listed RELATIVE "${SOURCE_DIR}/${path}" "${SOURCE_DIR}/${path}/*")
        set(index "<html><body><ul>\n")
        foreach(entry IN LISTS listed)
          string(APPEND index "<li><a href=\"${entry}\">${entry}</a></li>\n")
        endforeach()
        file(WRITE "${HTML_DIR}/${page}" "${index}</ul></body></html>\n")
      else()
        file(COPY "${SOURCE_DIR}/${path}" DESTINATION "${parent}")
      endif()
    endif()
    string(REPLACE "${link}" "href=\"${page}${anchor}\"" html "${html}")
  endforeach()
  file(WRITE "${file}" "${html}")
endforeach()
