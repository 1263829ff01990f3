#!/usr/bin/env bash
# Builds Quillet in Release, imports the EXFOR dictionaries into the program folder when the store
# is missing, and starts the editor. QUILLET_DICTIONARY_ARCHIVE names another archive folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release

program_dir=build/release/src/app
store="$program_dir/d4acc1.sqlite"
archive="${QUILLET_DICTIONARY_ARCHIVE:-../shared/exfor/dictionaries/archive-9129}"
if [ ! -f "$store" ]; then
  if [ -f "$archive/DICT_ARC.TOP" ]; then
    "$program_dir/quillet-cli" import-dictionaries "$archive" -o "$store"
  else
    echo "No dictionary archive in $archive: quillet starts without dictionaries." >&2
  fi
fi
exec "$program_dir/quillet" "$@"
