#!/bin/sh
# Runs a command and passes only when it exits with the given status and its
# output (standard output and error together) holds the given text, so that
# a failure of another kind with the same status (Wine's own, say) does not
# pass for the one expected.
#   expect_exit.sh STATUS TEXT COMMAND...
expected=$1 text=$2
shift 2
output=$("$@" 2>&1)
status=$?
echo "$output" | tail -5
if [ "$status" -ne "$expected" ]; then echo "FAILED: exit status $status, expected $expected"; exit 1; fi
if ! echo "$output" | grep -qF -- "$text"; then echo "FAILED: exit status $status, but no \"$text\" in the output"; exit 1; fi
echo "ok: exit status $status and \"$text\", as expected"
