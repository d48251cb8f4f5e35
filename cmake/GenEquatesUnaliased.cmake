# _gen_equates_unaliased(<variable> <target>): the target that <target> names, itself or, for an
# ALIAS, the one it stands for, which CMake requires of add_dependencies(), target options and the
# properties of imported programs.
include_guard(GLOBAL)

function(_gen_equates_unaliased variable target)
    get_target_property(aliased "${target}" ALIASED_TARGET)
    if(aliased)
        set(target "${aliased}")
    endif()
    set(${variable} "${target}" PARENT_SCOPE)
endfunction()
