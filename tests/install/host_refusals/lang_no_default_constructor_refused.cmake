# A guard without a public default constructor: compiling the connector
# stops in a sentence of ours.
list(APPEND CASE_OPTIONS -DHOST_LANG=no_default_constructor)
set(CASE_BUILD peri_connector)
