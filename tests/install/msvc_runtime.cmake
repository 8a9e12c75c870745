# ---- the static MSVC runtime, set by a parent project after its project(),
# refused at configure time in words; the DLL runtime named explicitly
# configures without a word
if(MSVC)
  set(msvc_parent_options ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(static_runtime.variable
    "peri_connector's MSVC_RUNTIME_LIBRARY is \"MultiThreaded\" (from CMAKE_MSVC_RUNTIME_LIBRARY)"
    -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreaded)
  set(static_runtime.flags "CMAKE_CXX_FLAGS holds /MT"
    -DPARENT_CXX_FLAGS=/MT)
  set(static_runtime.compile_options "peri_connector's compile options hold -MTd"
    -DPARENT_COMPILE_OPTIONS=-MTd)
  foreach(case variable flags compile_options)
    list(POP_FRONT static_runtime.${case} message)
    peri_expect_configure(configure.embedded.static_runtime.${case} Error "${embedded}"
      "${message}, the static MSVC runtime: each module would get a C++ runtime and heap of its own"
      ${msvc_parent_options} ${static_runtime.${case}})
  endforeach()
  set(name configure.embedded.dll_runtime)
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${embedded}" -B "${work}/${name}"
      -G "${CMAKE_GENERATOR}" ${msvc_parent_options} -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreadedDLL)
  set_tests_properties(${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "-- Generating done"
    FAIL_REGULAR_EXPRESSION "CMake (Warning|Error|Deprecation)")
endif()
