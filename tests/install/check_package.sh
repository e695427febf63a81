#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks what it holds
# and depends on, without installing it.
set -euo pipefail
build=$1
id=org.quizzle.Quizzle
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack"
deb=$(ls "$out"/quizzle_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package was built"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quizzle ./usr/share/quizzle/Quizzle.HLP ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/$id.xml ./usr/share/man/man1/quizzle.1 \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png; do
  grep -qx -- "$f" <<<"$listing" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 fonts-liberation2 fonts-dejavu-core; do
  [[ "$depends" == *"$p"* ]] || fail "the package does not depend on $p"
done
echo "package $(basename "$deb") complete"
