# Finds libclang's C API and gives it as the imported target LibClang::LibClang: the target of
# Clang's own CMake package, where that package loads, else the header and library searched for,
# newest /usr/lib/llvm-* first. The search caches GEN_EQUATES_LIBCLANG_INCLUDE_DIR and
# GEN_EQUATES_LIBCLANG_LIBRARY, which a user may set to name another; their prefix keeps them apart
# from the framework build's own variables, in whose cache they are.

# Debian's package comes with clang-<n>, not libclang-dev, and stops the configure where
# llvm-<n>-dev (which libclang-dev only recommends) or libclang-<n>-dev is missing, so it is loaded
# only with both; the dependencies its LLVM package looks for are not libclang's, and their checks
# need C. What the package says of those it looks for by itself (zstd, CURL) is not the framework's
# concern either.
if(NOT GEN_EQUATES_LIBCLANG_INCLUDE_DIR OR NOT GEN_EQUATES_LIBCLANG_LIBRARY)
    set(CMAKE_FIND_PACKAGE_SORT_ORDER NATURAL)  # the newest LLVM first
    set(CMAKE_FIND_PACKAGE_SORT_DIRECTION DEC)
    foreach(package IN ITEMS FFI Terminfo ZLIB LibXml2)
        set(CMAKE_DISABLE_FIND_PACKAGE_${package} ON)
    endforeach()
    set(CMAKE_MESSAGE_LOG_LEVEL NOTICE)  # a --log-level given to cmake still wins
    find_package(LLVM CONFIG QUIET)
    if(LLVM_FOUND AND EXISTS "${LLVM_INCLUDE_DIRS}/clang-c/Index.h")
        find_package(Clang CONFIG QUIET NO_DEFAULT_PATH PATHS "${LLVM_LIBRARY_DIR}/cmake/clang")
    endif()
    unset(CMAKE_MESSAGE_LOG_LEVEL)
    if(Clang_FOUND AND TARGET libclang)
        # Not cached: the cache keeps what the search found, or what the user named.
        set(GEN_EQUATES_LIBCLANG_INCLUDE_DIR "${CLANG_INCLUDE_DIRS}")
        set(GEN_EQUATES_LIBCLANG_LIBRARY libclang)
    endif()
endif()
if(NOT GEN_EQUATES_LIBCLANG_INCLUDE_DIR OR NOT GEN_EQUATES_LIBCLANG_LIBRARY)
    file(GLOB llvm_hints LIST_DIRECTORIES true /usr/lib/llvm-* /usr/local/opt/llvm*)
    list(SORT llvm_hints COMPARE NATURAL ORDER DESCENDING)
    find_path(GEN_EQUATES_LIBCLANG_INCLUDE_DIR clang-c/Index.h HINTS ${llvm_hints} PATH_SUFFIXES include)
    set(library_hints ${llvm_hints})
    if(GEN_EQUATES_LIBCLANG_INCLUDE_DIR)
        cmake_path(GET GEN_EQUATES_LIBCLANG_INCLUDE_DIR PARENT_PATH prefix)
        list(PREPEND library_hints "${prefix}")  # the library of the same version as the header
    endif()
    find_library(GEN_EQUATES_LIBCLANG_LIBRARY NAMES clang libclang HINTS ${library_hints} PATH_SUFFIXES lib)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LibClang REQUIRED_VARS GEN_EQUATES_LIBCLANG_LIBRARY GEN_EQUATES_LIBCLANG_INCLUDE_DIR)
if(LibClang_FOUND AND NOT TARGET LibClang::LibClang)
    add_library(LibClang::LibClang INTERFACE IMPORTED)
    target_include_directories(LibClang::LibClang SYSTEM INTERFACE ${GEN_EQUATES_LIBCLANG_INCLUDE_DIR})
    target_link_libraries(LibClang::LibClang INTERFACE ${GEN_EQUATES_LIBCLANG_LIBRARY})
endif()
