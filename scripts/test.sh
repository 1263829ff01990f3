#!/usr/bin/env bash
# Builds everything with the tests and runs them all, packages that build as a .deb and checks the
# package (scripts/package-deb.sh), then builds the logic libraries and their
# tests again under AddressSanitizer and UBSan and runs those, then runs every fuzzing harness for
# about 30 s (scripts/fuzz.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# ccache (when installed) then serves every checkout of the sources from one cache.
# The build folder is not hashed for the debug information, so that a clone in another folder hits.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# The map of the windows in docs/windows.md is made from the sources and must be current.
python3 scripts/windows-map.py --check

cmake --preset tests
cmake --build --preset tests -j "$jobs"
ctest --preset tests -j "$jobs"
# The Debian package of the tests build, unpacked into a temporary root and started from there.
bash scripts/package-deb.sh build/tests

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh
