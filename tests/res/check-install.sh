#!/usr/bin/env bash
# check-install.sh BUILD_TREE: installs into a scratch prefix and checks that a desktop finds
# the program there: executables, a valid desktop entry and metainfo, and both icons.
set -euo pipefail
tree=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$tree" --prefix "$prefix" >/dev/null
id=org.fendrel.Tarnwick
for file in bin/tarnwick bin/tarnwick-cli share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png; do
    [[ -s "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Categories=Science;Chemistry;$' "$prefix/share/applications/$id.desktop"
echo "installed files are in place and valid"
