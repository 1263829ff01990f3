#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (preset "fuzz") and runs each for a while. By
# default each runs a fixed number of inputs from a fixed seed (about 30 s each on one core;
# QUILLET_FUZZ_RUNS sets one number for all), so that the test command gives the same answer on every run of the same sources; with
# QUILLET_FUZZ_SECONDS set, each runs for that many seconds from a random seed instead. The real
# entries and the archive dictionaries of the shared folder are the seeds; what a timed run learns
# stays in build/fuzz/corpus/<harness>. A crash or a broken property fails the script and leaves the
# input in build/fuzz/findings/<harness>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${QUILLET_FUZZ_SECONDS:-}" ]; then
  limit=(-max_total_time="$QUILLET_FUZZ_SECONDS")
  what="in $QUILLET_FUZZ_SECONDS s"
else
  what="from seed 1"
fi
shared="${QUILLET_SHARED_DIR:-../shared}"

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

status=0
for harness in structure_completion_fuzz keyword_format_fuzz archive_reader_fuzz truv_report_fuzz checker_report_fuzz \
    office_package_fuzz office_xml_fuzz doc_reader_fuzz office_round_trip_fuzz checker_fuzz reaction_code_fuzz; do
  # xls_reader_fuzz is built but not run here: FreeXL 1.0.6 itself reads outside a buffer on some
  # damaged files (fuzz/known/), which would fail every run until the library is fixed.
  if [ -n "${QUILLET_FUZZ_SECONDS:-}" ]; then
    corpus="build/fuzz/corpus/$harness"
  else
    # A fixed run starts from the seeds alone, so that it does not depend on earlier runs.
    corpus="build/fuzz/fixed-run/$harness"
    rm -rf "$corpus"
  fi
  if [ -z "${QUILLET_FUZZ_SECONDS:-}" ]; then
    case "$harness" in
      structure_completion_fuzz) runs=120000 ;;
      keyword_format_fuzz) runs=600000 ;;
      archive_reader_fuzz) runs=90000 ;;
      truv_report_fuzz) runs=200000 ;;
      checker_report_fuzz) runs=200000 ;;
      office_package_fuzz) runs=20000 ;;
      office_xml_fuzz) runs=2000 ;;
      doc_reader_fuzz) runs=200000 ;;
      xls_reader_fuzz) runs=20000 ;;
      office_round_trip_fuzz) runs=2000 ;;
      checker_fuzz) runs=40000 ;;
      reaction_code_fuzz) runs=100000 ;;
    esac
    limit=(-runs="${QUILLET_FUZZ_RUNS:-$runs}" -seed=1)
  fi
  findings="build/fuzz/findings/$harness"
  mkdir -p "$corpus" "$findings"
  seeds=()
  case "$harness" in
    structure_completion_fuzz | checker_fuzz) [ -d "$shared/exfor/entries" ] && seeds+=("$shared/exfor/entries") ;;
    archive_reader_fuzz) [ -d "$shared/exfor/dictionaries/archive-9129" ] && seeds+=("$shared/exfor/dictionaries/archive-9129") ;;
    truv_report_fuzz | checker_report_fuzz | office_xml_fuzz | doc_reader_fuzz | office_round_trip_fuzz)
      seeds+=("fuzz/seeds/${harness%_fuzz}") ;;
    # The workbooks and documents that LibreOffice made for the unit tests.
    office_package_fuzz | xls_reader_fuzz) seeds+=("src/tables/tests/office") ;;
    reaction_code_fuzz) seeds+=("fuzz/seeds/reaction_code") ;;
  esac
  # Zip packages and legacy workbooks are larger than the texts the other harnesses read.
  max_len=4096
  case "$harness" in
    office_package_fuzz | office_xml_fuzz | xls_reader_fuzz) max_len=16384 ;;
    # Long codes: the harness makes deep ones itself; long flat ones need long inputs.
    reaction_code_fuzz) max_len=131072 ;;
  esac
  log="$findings/last-run.log"
  if "build/fuzz/fuzz/$harness" "${limit[@]}" -max_len="$max_len" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$harness: $runs executions $what, no finding"
  else
    echo "$harness: FINDING (input saved in $findings/)" >&2
    grep -E 'property broken|ERROR|SUMMARY|Test unit written' "$log" >&2 || tail -20 "$log" >&2
    status=1
  fi
done
exit "$status"
