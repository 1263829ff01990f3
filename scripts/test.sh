#!/usr/bin/env bash
# Builds everything with the tests and runs them all, then builds the logic libraries and their
# tests again under AddressSanitizer and UBSan and runs those, then runs every fuzzing harness for
# about 30 s (scripts/fuzz.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# ccache (when installed) then serves every checkout of the sources from one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

cmake --preset tests
cmake --build --preset tests -j "$jobs"
ctest --preset tests -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh
