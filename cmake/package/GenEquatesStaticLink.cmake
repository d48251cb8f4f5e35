# _gen_equates_static_link(<program>): links a gen-equates program statically where the toolchain
# can and GEN_EQUATES_STATIC is on (by default): a run is almost all start-up, and most of a dynamic
# start-up is relocating the C++ runtime. Sanitizer runtimes cannot be linked statically.
include_guard(GLOBAL)
include(CheckLinkerFlag)

function(_gen_equates_static_link program)
    if(DEFINED GEN_EQUATES_STATIC AND NOT GEN_EQUATES_STATIC OR GEN_EQUATES_SANITIZE)
        return()
    endif()
    check_linker_flag(CXX -static GEN_EQUATES_LINKS_STATIC)
    check_linker_flag(CXX -static-libstdc++ GEN_EQUATES_LINKS_STATIC_LIBSTDCXX)
    if(GEN_EQUATES_LINKS_STATIC)
        target_link_options(${program} PRIVATE -static)
    elseif(GEN_EQUATES_LINKS_STATIC_LIBSTDCXX)
        target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
    else()
        message(STATUS "gen-equates: no static runtime on this toolchain; linking it dynamically")
    endif()
endfunction()
