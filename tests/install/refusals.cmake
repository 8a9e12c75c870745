# ---- mistakes a consumer of the installed package can make, each answered
# at configure time in words, and the finds next to them that succeed: each
# a case file in find_only/ (peri_add_cases, ../CMakeLists.txt), a project
# that only finds the package, with the case's options; a case of another
# file's tree names the fixture it requires
peri_tree(install _ installed)
peri_add_cases("${find_only}" PREFIX install. OPTIONS ${in_prefix} FIXTURES ${installed})
