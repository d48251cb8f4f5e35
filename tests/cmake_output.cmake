# fold_white_space(<variable> <text>): <text> as CMake printed it, each run of white space made one
# space. CMake wraps an error or a warning where the length of a path in it puts the break, so tests
# read words in such a message only in this form.
function(fold_white_space variable text)
    string(REGEX REPLACE "[ \t\r\n]+" " " folded "${text}")
    set(${variable} "${folded}" PARENT_SCOPE)
endfunction()
