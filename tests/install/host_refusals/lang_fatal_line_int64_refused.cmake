# A <vek_lang.h> whose fatal takes its line as std::int64_t: compiling the
# connector stops in the sentence BUILDING.md quotes.
list(APPEND CASE_OPTIONS -DHOST_LANG=fatal_line_int64)
set(CASE_BUILD peri_connector)
