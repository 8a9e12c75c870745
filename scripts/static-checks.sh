#!/usr/bin/env bash
# Static checks: formatting (.clang-format), clang-tidy (.clang-tidy) and
# cppcheck over every C++ source in the repository. Uses the compile database
# of the clang-libcxx and default presets, configuring them if needed.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t units < <(git ls-files '*.cpp')
status=0

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || status=1

# clang-tidy reads a Clang build's compile commands (a GCC one may carry
# options Clang does not know).
[[ -f build/clang-libcxx/compile_commands.json ]] || cmake --preset clang-libcxx >/dev/null
echo "clang-tidy: ${#units[@]} files"
run-clang-tidy -p build/clang-libcxx -quiet "${units[@]}" >build/clang-tidy.log 2>&1 || {
  cat build/clang-tidy.log
  status=1
}

# cppcheck follows the GCC build. GoogleTest's parameter tables are read
# through GetParam(), which cppcheck cannot follow: their members look unused.
[[ -f build/default/compile_commands.json ]] || cmake --preset default >/dev/null
echo "cppcheck"
cppcheck --project=build/default/compile_commands.json --library=googletest \
  --enable=warning,style,performance,portability --inline-suppr --quiet \
  --suppress=missingIncludeSystem --suppress='unusedStructMember:tests/*' \
  -i build --error-exitcode=1 || status=1

exit $status
