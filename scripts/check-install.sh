#!/usr/bin/env bash
# Checks the connector as an installed dependency. In a temporary folder:
#
#  1. configures, builds and installs the project into a fresh prefix, and
#     checks the installed files, the SONAMEs, the run paths and the package's
#     version rule;
#  2. builds examples/installed against that prefix with find_package,
#     installs it beside the connector, runs it and compares its output;
#  3. builds examples/installed/pkg_config_consumer.cpp with pkg-config and
#     runs it;
#  4. deletes every build tree and runs the installed program again, with no
#     LD_LIBRARY_PATH;
#  5. checks that no installed text file names the build tree or the prefix
#     (the pkg-config files' prefix= excepted), nor any library or program
#     outside its debug information;
#  6. moves the prefix and runs the program there, and builds both consumers
#     against the moved tree;
#  7. builds tests/host_platform, a host with its own contract library and
#     IPeriRemInfo declaration, and runs its program;
#  8. builds the `docs` target, which fails on any Doxygen warning, if
#     Doxygen is installed.
#
#   bash scripts/check-install.sh           # native build
#   bash scripts/check-install.sh --mingw   # Windows cross build (MinGW-w64):
#                                           # steps 1, 2, 4 and 5; the program
#                                           # runs under Wine if it is there
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

mode=native
if [[ "${1:-}" == "--mingw" ]]; then
  mode=mingw
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--mingw]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/peri-install-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
build=$work/build
prefix=$work/prefix
consumer_build=$work/consumer-build
expected=$source_dir/examples/installed/expected_output.txt

step() { echo "==== $*"; }
fail() {
  echo "check-install: $*" >&2
  exit 1
}
# The reports name the source line of the check; compare everything else.
normalise() { tr -d '\r' | sed -E 's/(peri_connector\.cpp):[0-9]+:/\1:LINE:/'; }
compare() {  # compare NAME EXPECTED_FILE ACTUAL_FILE
  if ! diff -u <(normalise <"$2") <(normalise <"$3"); then
    fail "$1: output differs from $2"
  fi
}

common_flags=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if [[ $mode == mingw ]]; then
  toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
  common_flags+=("-DCMAKE_TOOLCHAIN_FILE=$toolchain")
  # The toolchain file confines find_package to its root paths; the staging
  # prefix is searched too, and is where the consumer installs.
  consumer_flags=("-DCMAKE_STAGING_PREFIX=$prefix")
else
  consumer_flags=("-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_INSTALL_PREFIX=$prefix")
fi

run_program() {  # run_program PATH: runs an installed program, natively or under Wine
  if [[ $mode == mingw ]]; then
    bash "$source_dir/cmake/wine-run.sh" "$1"
  else
    env -u LD_LIBRARY_PATH "$1"
  fi
}

# ---- 1. build and install
step "build and install into $prefix"
cmake -S . -B "$build" "${common_flags[@]}" -DPERI_CONNECTOR_BUILD_TESTS=OFF \
  -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
cmake --build "$build"
cmake --install "$build" --prefix "$prefix"

step "installed layout"
if [[ $mode == mingw ]]; then
  libraries=(
    bin/peri_connector.dll
    bin/vek_lang.dll
    lib/libperi_connector.dll.a
    lib/libvek_lang.dll.a
  )
else
  libraries=(
    lib/libperi_connector.so
    lib/libperi_connector.so.1
    lib/libperi_connector.so.1.0.0
    lib/libvek_lang.so
    lib/libvek_lang.so.1
    lib/libvek_lang.so.1.0.0
  )
fi
expected_files=(
  "${libraries[@]}"
  include/peri_connector/peri_connector.h
  include/peri_connector/peri_connector_export.h
  include/peri_rem_info/i_peri_rem_info.h
  include/vek_lang/vek_lang.h
  include/vek_lang/vek_lang_export.h
  lib/cmake/PeriConnector/PeriConnectorConfig.cmake
  lib/cmake/PeriConnector/PeriConnectorConfigVersion.cmake
  lib/cmake/PeriConnector/PeriConnectorTargets-relwithdebinfo.cmake
  lib/cmake/PeriConnector/PeriConnectorTargets.cmake
  lib/pkgconfig/peri_connector.pc
  lib/pkgconfig/peri_rem_info.pc
  lib/pkgconfig/vek_lang.pc
)
if ! diff -u <(printf '%s\n' "${expected_files[@]}" | sort) \
  <(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); then
  fail "the installed files are not the expected ones"
fi

if [[ $mode == native ]]; then
  for library in peri_connector vek_lang; do
    [[ "$(readlink "$prefix/lib/lib$library.so")" == "lib$library.so.1" ]] ||
      fail "lib$library.so does not link to lib$library.so.1"
    [[ "$(readlink "$prefix/lib/lib$library.so.1")" == "lib$library.so.1.0.0" ]] ||
      fail "lib$library.so.1 does not link to lib$library.so.1.0.0"
    readelf -dW "$prefix/lib/lib$library.so.1.0.0" | grep -q "Library soname: \[lib$library.so.1\]" ||
      fail "lib$library.so.1.0.0 has no SONAME lib$library.so.1"
  done
  readelf -dW "$prefix/lib/libperi_connector.so.1.0.0" | grep -qF "Library runpath: [\$ORIGIN]" ||
    fail "libperi_connector's run path is not \$ORIGIN"
fi

step "version rule: SameMajorVersion"
cat >"$work/ask-version.cmake" <<EOF
include("$prefix/lib/cmake/PeriConnector/PeriConnectorConfigVersion.cmake")
message(STATUS "\${PACKAGE_VERSION_COMPATIBLE}")
EOF
for request in 1:TRUE 1.0:TRUE 1.0.0:TRUE 0.9:FALSE 1.1:FALSE 2.0:FALSE; do
  wanted=${request%%:*}
  answer=$(cmake -DPACKAGE_FIND_VERSION="$wanted" -DPACKAGE_FIND_VERSION_MAJOR="${wanted%%.*}" \
    -P "$work/ask-version.cmake" 2>&1)
  [[ $answer == "-- ${request#*:}" ]] ||
    fail "PeriConnector 1.0.0 asked for $wanted: compatible '$answer', expected ${request#*:}"
done

# ---- 2. the find_package consumer
step "examples/installed against the installed tree (find_package)"
cmake -S examples/installed -B "$consumer_build" "${common_flags[@]}" "${consumer_flags[@]}"
cmake --build "$consumer_build"
can_run=yes
if [[ $mode == mingw ]]; then
  cmake --install "$consumer_build"
  program=$prefix/bin/module_consumer.exe
  [[ -f $prefix/bin/libmodule_provider.dll ]] || fail "the provider DLL is not in bin/"
  if ! command -v wine64 >/dev/null && [[ ! -x /usr/lib/wine/wine64 ]]; then
    can_run=no
    echo "Wine is not installed: module_consumer.exe built and installed, not run"
  fi
else
  cmake --install "$consumer_build" --prefix "$prefix"
  program=$prefix/bin/module_consumer
fi
if [[ $can_run == yes ]]; then
  run_program "$program" >"$work/output.txt"
  compare module_consumer "$expected" "$work/output.txt"
  echo "$(basename "$program"): output as expected"
fi

if [[ $mode == native ]]; then
  # ---- 3. the pkg-config consumer
  step "pkg_config_consumer.cpp against the installed tree (pkg-config)"
  pkg_config_consumer() {  # pkg_config_consumer OUTPUT [PKG-CONFIG OPTION]...
    local output=$1
    shift
    local flags libdir
    export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
    flags=$(pkg-config "$@" --cflags --libs peri_connector vek_lang)
    libdir=$(pkg-config "$@" --variable=libdir peri_connector)
    # shellcheck disable=SC2086 # the flags are words
    "${CXX:-c++}" -std=c++17 -Wall -Wextra -Werror examples/installed/pkg_config_consumer.cpp -o "$output" \
      $flags -Wl,-rpath,"$libdir"
  }
  pkg_config_expected=$work/pkg_config_expected.txt
  cat >"$pkg_config_expected" <<'EOF'
fetched a handle:            use_count = 2
after clearing the slot:     use_count = 1
checking off, the empty slot gives an empty handle
EOF
  pkg_config_consumer "$work/pkg_config_consumer"
  run_program "$work/pkg_config_consumer" >"$work/pc-output.txt"
  compare pkg_config_consumer "$pkg_config_expected" "$work/pc-output.txt"
  echo "pkg_config_consumer: output as expected"
fi

# ---- 4. no build tree left
if [[ $can_run == yes ]]; then
  step "the installed program without the build trees"
  rm -rf "$build" "$consumer_build"
  run_program "$program" >"$work/output.txt"
  compare "module_consumer (no build tree)" "$expected" "$work/output.txt"
  echo "$(basename "$program") runs from the installed tree alone"
fi

# ---- 5. relocatability
step "no installed file names the build tree or the prefix"
found=$(grep -rIlF -e "$work/build" -e "$consumer_build" "$prefix" || true)
[[ -z $found ]] || fail "installed files name a build tree: $found"
found=$(grep -rIl -F "$prefix" "$prefix" | grep -v '/lib/pkgconfig/[^/]*\.pc$' || true)
[[ -z $found ]] || fail "installed files name the prefix: $found"
for pc_file in "$prefix"/lib/pkgconfig/*.pc; do
  found=$(grep -F "$prefix" "$pc_file" | grep -vx "prefix=$prefix" || true)
  [[ -z $found ]] || fail "$pc_file names the prefix other than in prefix=: $found"
done
# Libraries and programs: the machine's paths may appear in the debug
# information only.
strip_tool="strip"
[[ $mode == mingw ]] && strip_tool=x86_64-w64-mingw32-strip
while IFS= read -r -d '' binary; do
  "$strip_tool" --strip-debug -o "$work/stripped" "$binary"
  if grep -qF -e "$work" -e "$source_dir" "$work/stripped"; then
    fail "$binary names a path of the build machine"
  fi
done < <(find "$prefix" -type f \( -name '*.so*' -o -name '*.dll' -o -name '*.exe' \
  -o -path '*/bin/*' \) -print0)
echo "none does"

if [[ $mode == mingw ]]; then
  echo "check-install (MinGW-w64): all checks passed"
  exit 0
fi

# ---- 6. the prefix moved
step "the installed tree moved elsewhere"
moved=$work/moved/prefix
mkdir -p "$work/moved"
mv "$prefix" "$moved"
run_program "$moved/bin/module_consumer" >"$work/output.txt"
compare "module_consumer (moved)" "$expected" "$work/output.txt"
cmake -S examples/installed -B "$work/moved-build" "${common_flags[@]}" -DCMAKE_PREFIX_PATH="$moved"
cmake --build "$work/moved-build"
"$work/moved-build/module_consumer" >"$work/output.txt"
compare "module_consumer (built against the moved tree)" "$expected" "$work/output.txt"
prefix=$moved
pkg_config_consumer "$work/pkg_config_consumer" --define-prefix
run_program "$work/pkg_config_consumer" >"$work/pc-output.txt"
compare "pkg_config_consumer (moved)" "$pkg_config_expected" "$work/pc-output.txt"
echo "runs, and builds against, the moved tree"

# ---- 7. a host with its own platform
step "tests/host_platform: the host's contract library and IPeriRemInfo"
cmake -S tests/host_platform -B "$work/host-build" "${common_flags[@]}"
cmake --build "$work/host-build"
"$work/host-build/host_program" >"$work/host-output.txt"
compare host_program <(
  cat <<'EOF'
fetched: the host's IPeriRemInfo
the host's handler got: PERIPHERALS: pre-condition failure: rem_connection != 0
EOF
) "$work/host-output.txt"
echo "host_program: output as expected"

# ---- 8. the API documentation
if command -v doxygen >/dev/null; then
  step "docs (Doxygen, warnings are errors)"
  cmake -S . -B "$work/docs-build" -G Ninja -DPERI_CONNECTOR_BUILD_TESTS=OFF \
    -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
  cmake --build "$work/docs-build" --target docs
  [[ -f $work/docs-build/docs/html/index.html ]] || fail "docs built no HTML"
elif [[ -n "${CI:-}" ]]; then
  fail "Doxygen is not installed (bash scripts/install-deps.sh --all installs it)"
else
  step "docs: Doxygen is not installed, skipped"
fi

echo "check-install: all checks passed"
