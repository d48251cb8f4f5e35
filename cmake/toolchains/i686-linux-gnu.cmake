# A 32-bit x86 build on a 64-bit Debian host (g++-multilib or clang with the i386 libraries).
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
