#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (preset "fuzz") and runs each for a while:
# QUILLET_FUZZ_SECONDS, 30 by default. The real entries and the archive dictionaries of the shared
# folder are the seeds; what a run learns stays in build/fuzz/corpus/<harness>. A crash or a broken
# property fails the script and leaves the input in build/fuzz/findings/<harness>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QUILLET_FUZZ_SECONDS:-30}"
shared="${QUILLET_SHARED_DIR:-../shared}"

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

status=0
for harness in structure_completion_fuzz keyword_format_fuzz archive_reader_fuzz; do
  corpus="build/fuzz/corpus/$harness"
  findings="build/fuzz/findings/$harness"
  mkdir -p "$corpus" "$findings"
  seeds=()
  case "$harness" in
    structure_completion_fuzz) [ -d "$shared/exfor/entries" ] && seeds+=("$shared/exfor/entries") ;;
    archive_reader_fuzz) [ -d "$shared/exfor/dictionaries/archive-9129" ] && seeds+=("$shared/exfor/dictionaries/archive-9129") ;;
  esac
  log="$findings/last-run.log"
  if "build/fuzz/fuzz/$harness" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$harness: $runs executions in ${seconds} s, no finding"
  else
    echo "$harness: FINDING (input saved in $findings/)" >&2
    grep -E 'property broken|ERROR|SUMMARY|Test unit written' "$log" >&2 || tail -20 "$log" >&2
    status=1
  fi
done
exit "$status"
