#!/usr/bin/env bash
# Builds the Debian package of Quillet with CPack from a build folder (default build/release, which
# is configured and built first when it is the default) and checks it: the package is unpacked into
# a temporary root, and quillet-cli started from there finds the installed dictionary store and
# looks up a code in it; the desktop entry, the AppStream metainfo and the file type definition are
# validated. Prints the path of the package.
#   bash scripts/package-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ $# -eq 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release
fi
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls -t "$build"/quillet_*.deb | head -n 1)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quillet usr/bin/quillet-cli usr/bin/privrun usr/share/quillet/Help_Quillet/Author.htm \
         usr/share/applications/org.quillet.Quillet.desktop usr/share/metainfo/org.quillet.Quillet.metainfo.xml \
         usr/share/mime/packages/quillet.xml usr/share/icons/hicolor/scalable/apps/org.quillet.Quillet.svg; do
  [ -e "$root/$f" ] || { echo "The package lacks $f" >&2; exit 1; }
done
if [ -f "$root/usr/share/quillet/d4acc1.sqlite" ]; then
  out=$("$root/usr/bin/quillet-cli" lookup "$root/usr/share/quillet/d4acc1.sqlite" 002 REACTION)
  case "$out" in *REACTION*) ;; *) echo "quillet-cli from the package did not find REACTION: $out" >&2; exit 1 ;; esac
  for f in allSF3.txt allSf7.txt allSF5.txt allSF6.txt allSF8.txt "LEXFOR HELP/index.htm"; do
    [ -e "$root/usr/share/quillet/$f" ] || { echo "The package lacks usr/share/quillet/$f" >&2; exit 1; }
  done
fi
desktop-file-validate "$root/usr/share/applications/org.quillet.Quillet.desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/org.quillet.Quillet.metainfo.xml" >/dev/null
mkdir -p "$root/mime/packages"
cp "$root/usr/share/mime/packages/quillet.xml" "$root/mime/packages/"
XDG_DATA_DIRS="$root" update-mime-database "$root/mime" 2>&1 | { ! grep -i "error\|warning\|invalid"; } ||
  { echo "The file type definition is invalid" >&2; exit 1; }
grep -q 'text/x-exfor' "$root/mime/globs2" || { echo "The file type definition gave no glob" >&2; exit 1; }
echo "$deb"
