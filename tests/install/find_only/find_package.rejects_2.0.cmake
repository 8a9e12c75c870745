# The package's version rule, as a consumer meets it: 1.0 is met (tree.cmake),
# 2.0 not.
set(CASE_SOURCE "${examples}")
list(APPEND CASE_OPTIONS ${project_options} -DPERI_CONNECTOR_WANTED_VERSION=2.0)
