# Compiles SOURCE and passes only if the compiler refuses it with a message matching EXPECT.
# With MUTATE, the project's layouts are first copied to WORK and FROM is replaced by TO in MUTATE.
if(MUTATE)
    file(REMOVE_RECURSE "${WORK}")
    file(COPY "${ROOT}/layouts" "${ROOT}/generator" DESTINATION "${WORK}")
    file(READ "${WORK}/${MUTATE}" text)
    string(FIND "${text}" "${FROM}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "'${FROM}' is not in ${MUTATE}: the mutation no longer applies")
    endif()
    string(REPLACE "${FROM}" "${TO}" text "${text}")
    file(WRITE "${WORK}/${MUTATE}" "${text}")
    set(ROOT "${WORK}")
endif()

execute_process(
    COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${ROOT}" ${DEFINES} "${ROOT}/${SOURCE}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

if(status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} compiled, but the build must fail with \"${EXPECT}\"")
endif()
if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "the build failed without \"${EXPECT}\":\n${output}")
endif()
