# A guard with a second data member: compiling the connector stops in a
# sentence of ours.
list(APPEND CASE_OPTIONS -DHOST_LANG=two_members)
set(CASE_BUILD peri_connector)
