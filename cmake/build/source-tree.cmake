# The parts of gen-equates' tree that a build of it reads, relative to the tree: what a framework
# that builds it from source has, and what its build for the build machine runs again on.
set(gen_equates_source_tree CMakeLists.txt cmake generator layouts checker)
