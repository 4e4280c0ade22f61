#!/bin/sh
# Runs a fuzz target for a fixed number of inputs, starting from its seeds,
# with new inputs kept in a scratch folder so that the seeds stay as they are.
#   run_fuzzer.sh FUZZER SEEDS RUNS [SECONDS]
# With SECONDS, it runs for that long instead and prints its figures.
set -eu
fuzzer=$1 seeds=$2 runs=$3 seconds=${4:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if [ -n "$seconds" ]; then
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$scratch/" \
            "$scratch" "$seeds" 2>&1 | tee "$scratch/log" | grep -E '^#[0-9]+.*(DONE|cov)' | tail -1
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$scratch/log"
  crashes=$(ls "$scratch" | grep -cE '^(crash|leak|timeout|oom)-' || true)
  [ "$crashes" -eq 0 ] || { echo "FAILED: $(ls "$scratch" | grep -E '^(crash|leak|timeout|oom)-')"; exit 1; }
else
  if "$fuzzer" -runs="$runs" -seed=1 -artifact_prefix="$scratch/" "$scratch" "$seeds" >"$scratch/log" 2>&1; then
    grep -E '^#[0-9]+.*DONE' "$scratch/log" || tail -1 "$scratch/log"
    echo "1 passed, 0 failed"
  else
    tail -40 "$scratch/log"
    echo "0 passed, 1 failed"
    exit 1
  fi
fi
