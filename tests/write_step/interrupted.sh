#!/bin/sh
# Runs in place of the program as the write step's emulator, and interrupts the step part-way as
# Ctrl-C would: the start of an include file written, the step gets SIGINT.
printf 'TPointX             equ 0\r\n'
kill -INT "$PPID"
