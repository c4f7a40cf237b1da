#!/usr/bin/env bash
# Builds the .deb and the -dbgsym .ddeb twice from this source, following the
# README's package commands, and requires the two builds to be byte for byte
# the same. The builds differ in everything a package must not depend on:
#  - the folder: two copies of the source at different places and depths;
#  - the time: the copies are made, and built, one after the other, so every
#    file's date differs between them;
#  - the umask: 022 for one, 077 for the other.
# No SOURCE_DATE_EPOCH is set: the build takes the last commit's date. When
# the packages differ, diffoscope says where.
# Usage: reproducible.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$(realpath "$1") version=$2

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/../e2e/common.sh"
unset SOURCE_DATE_EPOCH

# copy_source TARGET: the checkout as it is, uncommitted changes included,
# with its history (for the last commit's date), without any build output.
copy_source() {
    mkdir -p "$1"
    if [[ -d $source_dir/.git ]]; then
        local file
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [[ ! -e $file ]] || cp --parents -t "$1" "$file"  # not deleted
            done)
        cp -r "$source_dir/.git" "$1/.git"
    else  # a source tree without its history: the changelog gives the date
        (cd "$source_dir" && find . -path ./build -prune -o -type f -print0 |
            xargs -0 cp --parents -t "$1")
    fi
}

# build_package SOURCE UMASK: the README's package commands.
build_package() {
    (
        umask "$2"
        cd "$1"
        cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBAR_BUILD_TESTS=OFF \
            -DQUILLBAR_BUILD_BENCH=OFF >/dev/null
        cmake --build build/deb --target quillbar -j"$(nproc)" >/dev/null
        cd build/deb && cpack -G DEB >/dev/null
    )
}

one=$work/one/quillbar
two=$work/elsewhere/two/src
copy_source "$one"
build_package "$one" 022
copy_source "$two"
build_package "$two" 077

status=0
arch=$(dpkg --print-architecture)
for name in "quillbar_$version-1_$arch.deb" "quillbar-dbgsym_$version-1_$arch.ddeb"; do
    first=$one/build/deb/$name second=$two/build/deb/$name
    [[ -f $first && -f $second ]] || fail "cpack did not write $name"
    if cmp -s "$first" "$second"; then
        echo "$name: the same in both builds ($(sha256sum <"$first" | cut -c1-16)…)"
    else
        echo "FAILED: $name differs between the two builds" >&2
        diffoscope --text - "$first" "$second" || true
        status=1
    fi
done
exit "$status"
