#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: every file
# in its freedesktop place, the desktop entry, metainfo and mime entry valid,
# --help and --version without a display, and a program in the installed
# place finding the installed help library.
set -euo pipefail
build=$1
probe=$2
id=org.quizzle.Quizzle
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

files=(bin/quizzle share/quizzle/Quizzle.HLP share/applications/$id.desktop share/metainfo/$id.metainfo.xml
       share/mime/packages/$id.xml share/man/man1/quizzle.1.gz share/icons/hicolor/scalable/apps/$id.svg
       share/doc/quizzle/LICENSE share/doc/quizzle/copyright share/doc/quizzle/changelog.Debian.gz
       bin/quizzle-report share/quizzle/presets/year-1.prf share/quizzle/presets/year-8.prf)
for f in "${files[@]}"; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "the ${size}x${size} icon is not installed"
  # The width and height of a PNG are big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done
[ -x "$prefix/bin/quizzle" ] || fail "bin/quizzle is not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo names another desktop entry"
warnings=$(zcat "$prefix/share/man/man1/quizzle.1.gz" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the man page: $warnings"

update-mime-database "$prefix/share/mime" || fail "update-mime-database"
[ -f "$prefix/share/mime/application/x-quizzle-profile.xml" ] || fail "the mime type is not in the database"
printf '\x33\x33\x13\x40' > "$prefix/student.bin"
head -c 532 /dev/zero >> "$prefix/student.bin"
cp "$prefix/student.bin" "$prefix/student.prf"
for f in student.prf student.bin; do
  type=$(XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$prefix/none" "$probe" mime "$prefix/$f")
  [ "$type" = application/x-quizzle-profile ] || fail "$f is of type $type"
done

# No display at all: both options print and end before any window.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quizzle" --version) || fail "--version"
[[ "$version" == "Quizzle "[0-9]* ]] || fail "--version printed: $version"
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quizzle" --help) || fail "--help"
[[ "$usage" == "Usage: quizzle"* ]] || fail "--help printed: $usage"

cp "$probe" "$prefix/bin/"
[ ! -e "$prefix/bin/Quizzle.HLP" ] || fail "the help library is beside the program"
result=$("$prefix/bin/$(basename "$probe")" help) || fail "the installed help: $result"
echo "install tree complete"
