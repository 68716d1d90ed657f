#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop sees:
# the binary starts from there (both variants), and the desktop entries and
# AppStream metadata pass their validators.
#   scripts/test_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in games/redline bin/redline \
         share/applications/redline-bike.desktop share/applications/redline-car.desktop \
         share/metainfo/redline-bike.metainfo.xml share/metainfo/redline-car.metainfo.xml \
         share/icons/hicolor/256x256/apps/redline-bike.png \
         share/icons/hicolor/256x256/apps/redline-car.png \
         share/icons/hicolor/16x16/apps/redline-bike.png \
         share/icons/hicolor/512x512/apps/redline-car.png \
         share/man/man6/redline.6.gz share/doc/redline/copyright \
         share/locale/de/LC_MESSAGES/redline.mo share/locale/ru/LC_MESSAGES/redline.mo; do
  [ -s "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
for variant in bike car; do
  (cd / && "$prefix/bin/redline" --variant "$variant" --headless --frames 30 --quiet \
     --data-dir "$data/$variant" > /dev/null)
done
desktop-file-validate "$prefix"/share/applications/redline-*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/redline-*.metainfo.xml > /dev/null
echo "installed tree: ok"
