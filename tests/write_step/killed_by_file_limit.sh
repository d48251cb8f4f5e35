#!/bin/sh
# Runs a command under a small file-size limit with SIGXFSZ left as it is: the write that crosses
# the limit ends the process by the signal.
ulimit -f 1
exec "$@"
