#!/usr/bin/env bash
# Installs the program into a temporary prefix, and as a Debian package into a temporary root, and
# starts it from there: it must find its card picture, and say so when the picture is missing; its
# translations lie beside the picture. Its command line answers --help and --version without a
# display.
set -euo pipefail
# Arguments: the build folder, the program's id and its version (from CMakeLists.txt).
build=$1
app_id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Starts the installed program for a moment; prints what it wrote to stderr. A program that is
# still running when the time is up started fine (timeout's status 124).
start() {
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$1" 2>"$work/stderr" >/dev/null || status=$?
    [ "$status" -eq 124 ] || fail "$1 ended by itself with status $status: $(cat "$work/stderr")"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tessaline share/tessaline/bingo.jpg share/tessaline/bingo@2x.jpg share/tessaline/translations/tessaline_de.qm \
            "share/applications/$app_id.desktop" \
            share/icons/hicolor/scalable/apps/tessaline.svg "share/metainfo/$app_id.metainfo.xml" \
            share/man/man1/tessaline.1.gz; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
fi

# --version and --help print and end with no display at all; an unknown option is an error.
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
printed=$("${without_display[@]}" "$prefix/bin/tessaline" --version 2>&1) || fail "--version failed: $printed"
[ "$printed" = "Tessaline $version" ] || fail "--version printed \"$printed\", not \"Tessaline $version\""
printed=$("${without_display[@]}" "$prefix/bin/tessaline" --help 2>&1) || fail "--help failed: $printed"
grep -q "^Usage: .*tessaline \[options\] \[document\]" <<<"$printed" || fail "--help printed no usage: $printed"
grep -q -- "--version" <<<"$printed" || fail "--help does not list --version: $printed"
status=0
printed=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/tessaline" --no-such-option 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q "no-such-option" <<<"$printed" || fail "an unknown option gave status $status: $printed"
# Without a display an unknown option is still named, not the missing display.
status=0
printed=$("${without_display[@]}" "$prefix/bin/tessaline" --bogus 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q "bogus" <<<"$printed" && ! grep -q "display" <<<"$printed" ||
    fail "an unknown option without a display gave status $status: $printed"
# Qt's own options are not unknown ones, with or without their values.
printed=$("${without_display[@]}" "$prefix/bin/tessaline" -platform offscreen -style=fusion --reverse --version 2>&1) ||
    fail "Qt's options with --version failed: $printed"
[ "$printed" = "Tessaline $version" ] || fail "Qt's options with --version printed \"$printed\""
# A platform named on the command line stands before the environment's lack of a display.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$prefix/bin/tessaline" -platform offscreen \
    >/dev/null 2>"$work/stderr" || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen without DISPLAY ended with status $status: $(cat "$work/stderr")"
# The help, and the name of an unknown option, in the user's language.
printed=$("${without_display[@]}" LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= "$prefix/bin/tessaline" --help 2>&1) ||
    fail "--help in German failed: $printed"
grep -q "^Aufruf: .*tessaline" <<<"$printed" && grep -q "Erstellt Bingokarten" <<<"$printed" ||
    fail "--help in German printed: $printed"
status=0
printed=$("${without_display[@]}" LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= "$prefix/bin/tessaline" --bogus 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q "Unbekannte Option" <<<"$printed" || fail "an unknown option in German: $printed"
start "$prefix/bin/tessaline"
if grep -q "card picture" "$work/stderr"; then fail "installed program did not find its card picture"; fi

# Without the picture it says so: the check above can fail.
rm "$prefix/share/tessaline/bingo.jpg"
start "$prefix/bin/tessaline"
grep -q "card picture could not be read" "$work/stderr" || fail "a missing card picture went unnoticed"

if command -v dpkg-shlibdeps >/dev/null && command -v dpkg-deb >/dev/null; then
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
    deb=$(ls "$work"/package/*.deb)
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
    dpkg-deb -f "$deb" Depends | grep -q libharfbuzz-subset0 || fail "the package does not depend on HarfBuzz's subsetter"
    dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n || fail "the package does not depend on Qt's translations"
    dpkg-deb -f "$deb" Depends | grep -q libqt6texttospeech6 || fail "the package does not depend on Qt's text-to-speech"
    dpkg-deb -f "$deb" Depends | grep -q "qt6-speech-speechd-plugin | qt6-speech-flite-plugin" ||
        fail "the package does not depend on a text-to-speech engine"
    dpkg-deb -x "$deb" "$work/root"
    [ -f "$work/root/usr/share/applications/$app_id.desktop" ] || fail "the package has no desktop entry"
    [ -f "$work/root/usr/share/tessaline/translations/tessaline_de.qm" ] || fail "the package has no German translation"
    start "$work/root/usr/bin/tessaline"
    if grep -q "card picture" "$work/stderr"; then fail "packaged program did not find its card picture"; fi
    echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"
else
    echo "SKIP: dpkg-dev is not installed, the Debian package was not built"
fi
echo "installed and started from $prefix"
