#!/bin/sh
# Runs a command and passes only when it exits with the given status.
expected=$1
shift
"$@"
status=$?
if [ "$status" -eq "$expected" ]; then echo "exit status $status, as expected"; exit 0; fi
echo "exit status $status, expected $expected"
exit 1
