#!/bin/sh
# Runs a command whose writes fail part-way: a small file-size limit, with SIGXFSZ ignored so that
# the writes fail rather than the signal ending the process.
trap '' XFSZ
ulimit -f 1
exec "$@"
