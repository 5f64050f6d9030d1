#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks its control data and
# contents. Usage: scripts/package-check.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls -t "$build"/abspannwerk_*.deb | head -n 1)
echo "Paket: $package"

info=$(dpkg-deb --info "$package")
echo "$info" | grep -E '^ (Package|Version|Architecture|Depends):'
# The dependencies are computed from the binaries, so the Qt libraries must be named.
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    if ! echo "$info" | grep -q "Depends:.*$library"; then
        echo "Abhängigkeit fehlt: $library" >&2
        exit 1
    fi
done

contents=$(dpkg-deb --contents "$package")
for file in \
    ./usr/bin/abspannwerk \
    ./usr/bin/abspannwerk-cli \
    ./usr/share/applications/de.abspannwerk.Abspannwerk.desktop \
    ./usr/share/metainfo/de.abspannwerk.Abspannwerk.metainfo.xml \
    ./usr/share/mime/packages/abspannwerk.xml \
    ./usr/share/icons/hicolor/scalable/apps/abspannwerk.svg \
    ./usr/share/icons/hicolor/48x48/apps/abspannwerk.png \
    ./usr/share/doc/abspannwerk/copyright; do
    if ! echo "$contents" | grep -q " $file\$"; then
        echo "Datei fehlt im Paket: $file" >&2
        exit 1
    fi
done
echo "Paket vollständig."
