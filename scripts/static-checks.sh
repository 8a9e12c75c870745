#!/usr/bin/env bash
# Static checks: formatting (.clang-format), clang-tidy (.clang-tidy) and
# cppcheck over every C++ source in the repository. Uses the compile database
# of the default preset, configuring it if needed.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t units < <(git ls-files '*.cpp')
status=0

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || status=1

[[ -f build/default/compile_commands.json ]] || cmake --preset default >/dev/null
echo "clang-tidy: ${#units[@]} files"
run-clang-tidy -p build/default -quiet "${units[@]}" >build/clang-tidy.log 2>&1 || {
  cat build/clang-tidy.log
  status=1
}

# cppcheck cannot follow two GoogleTest idioms: parameter tables read through
# GetParam() (their members look unused), and benchmark::State, which the
# loop iterates through non-const members (it looks as if it could be const).
echo "cppcheck"
cppcheck --project=build/default/compile_commands.json --library=googletest \
  --enable=warning,style,performance,portability --inline-suppr --quiet \
  --suppress=missingIncludeSystem --suppress='unusedStructMember:tests/*' \
  --suppress='constParameterCallback:bench/*' \
  -i build --error-exitcode=1 || status=1

exit $status
