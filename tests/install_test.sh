#!/usr/bin/env bash
# Installs the program into a temporary prefix, and as a Debian package into a temporary root, and
# starts it from there: it must find its card picture, and say so when the picture is missing.
set -euo pipefail
build=$1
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
for file in bin/tessaline share/tessaline/bingo.jpg share/tessaline/bingo@2x.jpg share/applications/tessaline.desktop \
            share/icons/hicolor/scalable/apps/tessaline.svg; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/tessaline.desktop" || fail "the desktop entry is not valid"
fi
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
    dpkg-deb -x "$deb" "$work/root"
    [ -f "$work/root/usr/share/applications/tessaline.desktop" ] || fail "the package has no desktop entry"
    start "$work/root/usr/bin/tessaline"
    if grep -q "card picture" "$work/stderr"; then fail "packaged program did not find its card picture"; fi
    echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"
else
    echo "SKIP: dpkg-dev is not installed, the Debian package was not built"
fi
echo "installed and started from $prefix"
