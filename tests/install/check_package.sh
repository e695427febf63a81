#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks what it holds
# and depends on, without installing it.
set -euo pipefail
build=$1
build_type=${2:-}
id=org.quizzle.Quizzle
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack"
deb=$(ls "$out"/quizzle_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package was built"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quizzle ./usr/share/quizzle/Quizzle.HLP ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/$id.xml ./usr/share/man/man1/quizzle.1.gz \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
         ./usr/share/doc/quizzle/copyright ./usr/share/doc/quizzle/changelog.Debian.gz; do
  grep -qx -- "$f" <<<"$listing" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 fonts-liberation2 fonts-dejavu-core; do
  [[ "$depends" == *"$p"* ]] || fail "the package does not depend on $p"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the maintainer has no address: $maintainer"

# A release build's program is hardened as Debian's own: bound-now
# relocations, PIE. (A debug or sanitizer build is not.)
dpkg-deb -x "$deb" "$out/tree"
readelf -h "$out/tree/usr/bin/quizzle" | grep -q 'DYN (' || fail "the program is not position independent"
case "$build_type" in
  Release|RelWithDebInfo|MinSizeRel)
    readelf -d "$out/tree/usr/bin/quizzle" | grep -q 'BIND_NOW' || fail "the program is not linked with -z now"
    readelf -lW "$out/tree/usr/bin/quizzle" | grep -q 'GNU_RELRO' || fail "the program is not linked with -z relro"
    ;;
  *) echo "a $build_type build: the hardening of release builds is not checked" ;;
esac

# Debian's own checker: no error. Where lintian cannot be had, the test says
# so and counts as skipped.
if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIP: lintian is not installed (scripts/setup installs it); the package was not checked with it"
  exit 77
fi
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^E: ' <<<"$report"; then
  fail "lintian reports errors:"$'\n'"$(grep '^E: ' <<<"$report")"
fi
[ -z "$report" ] || printf 'lintian notes (no errors):\n%s\n' "$report"
echo "package $(basename "$deb") complete"
