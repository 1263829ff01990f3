#!/usr/bin/env bash
# Builds Quillet in Release and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/src/app/quillet "$@"
