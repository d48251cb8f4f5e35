# A source of the target in GNU as syntax, marked as GNU as's: a moved equate must not rebuild it.
        .text
        .byte   1
