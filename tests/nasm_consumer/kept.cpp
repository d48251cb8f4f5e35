// C++ in the same target, which a moved equate must not rebuild.
int kept = 1;
