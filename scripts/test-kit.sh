#!/bin/sh
# Packs the test kit of one architecture beside the release zips:
# build/Shufflo-VERSION-tests-win32.zip (i686) or -tests-win64.zip (x86_64),
# holding the programs (their kit copies, which ask for code page 932 in
# their manifests: cmake/Resources.cmake) and every cross-compiled test program in the folders
# of the build, the runner (kit\run-tests.exe) with its list of what to run
# (kit\tests.txt, from CTest's own list) and its settings (kit\kit.ini), and
# run-tests.cmd with the testers' page TESTING.txt at its root.
# Usage: scripts/test-kit.sh ARCH    (scripts/release.sh calls it; the build is configured)
set -eu
cd "$(dirname "$0")/.."
arch=$1
name=$(scripts/zip-name.sh "$arch")
version=$(scripts/version.sh)
build=$PWD/build/$arch
cmake --build --preset "$arch" >/dev/null

staging=build/package/tests-$name
rm -rf "$staging"
mkdir -p "$staging/kit" "$staging/editor" "$staging/changer"
cp "$build/editor/kit/Utility.exe" "$staging/editor/"
cp "$build/changer/kit/Shufflo.exe" "$staging/changer/"
for folder in unit changer editor contract ui wine kit; do
    mkdir -p "$staging/tests/$folder"
    find "$build/tests/$folder" -maxdepth 1 \( -name '*.exe' -o -name '*.dll' \) ! -name run-tests.exe -exec cp {} "$staging/tests/$folder/" \;
done
cp "$build/tests/kit/run-tests.exe" "$staging/kit/"
json=$(mktemp "${TMPDIR:-/tmp}/test-kit.XXXXXX")
trap 'rm -f "$json"' EXIT
ctest --preset "$arch" --show-only=json-v1 >"$json"
cmake -DJSON="$json" -DBUILD="$build" -DOUT="$staging/kit/tests.txt" -P scripts/kit-list.cmake
sed 's/$/\r/' tests/kit/run-tests.cmd >"$staging/run-tests.cmd"
sed 's/$/\r/' tests/kit/kit.ini >"$staging/kit/kit.ini"
{ printf '\357\273\277'; sed 's/$/\r/' tests/kit/TESTING.txt; } >"$staging/TESTING.txt"  # UTF-8 that Notepad knows as such, in any code page

zip_file=build/Shufflo-$version-tests-$name.zip
rm -f "$zip_file"
(cd "$staging" && TZ=UTC zip -q -X -9 -r "../../../$zip_file" .)
echo "   $zip_file ($(wc -c <"$zip_file") bytes, $(wc -l <"$staging/kit/tests.txt") test programs)"
