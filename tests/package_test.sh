#!/usr/bin/env bash
# Builds the Debian package and reads it as a Debian desktop does: lintian on the package,
# desktop-file-validate on its desktop entry, appstreamcli on its AppStream metadata. Any error or
# warning fails the test (lintian's and AppStream's informational notes are printed, not counted).
# Arguments: the build folder, the program's id and its version (from CMakeLists.txt).
set -euo pipefail
build=$1
app_id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it); the package was not checked"
        exit 0
    fi
done

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
echo "package: $(basename "$deb")"
package_version=$(dpkg-deb -f "$deb" Version)
[ "${package_version%-*}" = "$version" ] || fail "the package's version $package_version is not $version"

# lintian says what it found as "E: ...", "W: ..." and "I: ..."; --fail-on decides the status.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"
if grep -q '^[EW]: ' "$work/lintian"; then fail "lintian printed an error or a warning"; fi

dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "the package has no desktop entry $app_id.desktop"
printed=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $printed"
[ -z "$printed" ] || fail "desktop-file-validate printed: $printed"

metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "the package has no AppStream metadata $app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream metadata does not name release $version"
status=0
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 || status=$?
cat "$work/appstream"
[ "$status" -eq 0 ] || fail "appstreamcli found errors (status $status)"
if grep -q '^[EW]: ' "$work/appstream"; then fail "appstreamcli printed an error or a warning"; fi
echo "lintian, desktop-file-validate and appstreamcli accept $(basename "$deb")"
