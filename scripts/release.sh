#!/bin/sh
# Builds the Windows programs where needed and packs the release for each
# architecture: build/Shufflo-VERSION-win32.zip (i686) and -win64.zip
# (x86_64), each holding Utility.exe, Shufflo.exe, the Japanese guide
# Readme.txt (Shift-JIS, CR LF, as Notepad on Japanese Windows expects) and
# LICENSE.txt. Prints the size of every program.
# Usage: scripts/release.sh [--no-install]   (the test command passes it, having installed)
set -eu
cd "$(dirname "$0")/.."

[ "${1:-}" = --no-install ] || scripts/install-deps.sh
for tool in cmake zip iconv sed; do
    command -v "$tool" >/dev/null || {
        echo "release: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    }
done

version=$(scripts/version.sh)
# Every file of the zips carries this date, so the same sources give the same zips.
stamp=$(git log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null || echo 202612150000)

for arch in i686 x86_64; do
    name=$(scripts/zip-name.sh "$arch")
    echo "== release $version $name"
    # A folder configured once is kept up to date by the build itself.
    [ -f "build/$arch/build.ninja" ] || cmake --preset "$arch" >/dev/null
    cmake --build --preset "$arch" --target Shufflo Utility >/dev/null

    staging=build/package/$name
    rm -rf "$staging"
    mkdir -p "$staging"
    cp "build/$arch/editor/Utility.exe" "build/$arch/changer/Shufflo.exe" "$staging/"
    iconv -f UTF-8 -t CP932 docs/Readme.txt | sed 's/$/\r/' >"$staging/Readme.txt"
    sed 's/$/\r/' LICENSE >"$staging/LICENSE.txt"
    touch -t "$stamp" "$staging"/*

    zip_file=build/Shufflo-$version-$name.zip
    rm -f "$zip_file"
    (cd "$staging" && TZ=UTC zip -q -X -9 "../../../$zip_file" Utility.exe Shufflo.exe Readme.txt LICENSE.txt)
    for program in Shufflo.exe Utility.exe; do
        printf '   %-12s %7d bytes\n' "$program" "$(wc -c <"$staging/$program")"
    done
    echo "   $zip_file ($(wc -c <"$zip_file") bytes)"
    scripts/test-kit.sh "$arch"
done
