#!/usr/bin/env bash
# Builds Quillet in Release, imports the EXFOR dictionaries into the program folder when the store
# is missing, builds the reaction builder's list files and examples from the real entries when
# they are missing, builds the EXFOR rules "LEXFOR HELP" from the manuals when neither the .chm file
# nor the folder is there, and starts the editor. QUILLET_DICTIONARY_ARCHIVE names another archive
# folder, QUILLET_REACTION_ENTRIES another folder of entries, QUILLET_EXFOR_DOCS another folder of
# manuals.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release

program_dir=build/release/src/app
store="$program_dir/d4acc1.sqlite"
archive="${QUILLET_DICTIONARY_ARCHIVE:-../shared/exfor/dictionaries/archive-9129}"
new_store=no
if [ ! -f "$store" ]; then
  if [ -f "$archive/DICT_ARC.TOP" ]; then
    "$program_dir/quillet-cli" import-dictionaries "$archive" -o "$store"
    new_store=yes
  else
    echo "No dictionary archive in $archive: quillet starts without dictionaries." >&2
  fi
fi

# The subfield list files beside the program and the reaction examples (REACSTR) of the store.
entries="${QUILLET_REACTION_ENTRIES:-../shared/exfor/corpus}"
if [ -f "$store" ]; then
  missing=$new_store
  for list in allSF3.txt allSf7.txt allSF5.txt allSF6.txt allSF8.txt; do
    [ -f "$program_dir/$list" ] || missing=yes
  done
  if [ "$missing" = yes ]; then
    if [ -d "$entries" ]; then
      "$program_dir/quillet-cli" build-reaction-data --db "$store" --entries "$entries" --out "$program_dir"
    else
      echo "No entries in $entries: the reaction builder's search lists stay empty." >&2
    fi
  fi
fi
# The EXFOR rules: the pages of "LEXFOR HELP" from LEXFOR and the formats and dictionary manuals.
docs="${QUILLET_EXFOR_DOCS:-../shared/exfor/docs}"
lexfor_help="$program_dir/LEXFOR HELP"
if [ -f "$store" ] && [ ! -f "$lexfor_help.chm" ] && [ ! -d "$lexfor_help" ]; then
  if [ -f "$docs/lexfor.txt" ] && [ -f "$docs/exfor-formats-manual.txt" ]; then
    "$program_dir/quillet-cli" build-lexfor-help "$docs" "$lexfor_help" --db "$store" ||
      echo "The LEXFOR help could not be built: EXFOR help says that it is missing." >&2
  else
    echo "No EXFOR manuals in $docs: EXFOR help says that LEXFOR HELP is missing." >&2
  fi
fi
exec "$program_dir/quillet" "$@"
