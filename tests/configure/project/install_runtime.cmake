# The runtime DLLs' switch where there are none to install.
list(APPEND CASE_OPTIONS -DPERI_CONNECTOR_INSTALL_RUNTIME=OFF)
