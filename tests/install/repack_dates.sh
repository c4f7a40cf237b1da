#!/usr/bin/env bash
# Packs a small .deb again with packaging/repack.cmake, as CPack does after
# its build, with no SOURCE_DATE_EPOCH in the environment: every ar member
# and every file inside, in the data and the control parts, must carry the
# package date that CPack hands over, not the time of the packing.
# Usage: repack_dates.sh REPACK_CMAKE
set -euo pipefail
repack=$1
unset SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/DEBIAN" "$tree/usr/games" "$tree/usr/share/doc/quillbar"
cat >"$tree/DEBIAN/control" <<'CONTROL'
Package: quillbar
Version: 1.0-1
Architecture: all
Maintainer: Someone <someone@example.org>
Description: a package to pack again
CONTROL
printf '#!/bin/sh\n' >"$tree/usr/games/quillbar"
printf 'Some text.\n' >"$tree/usr/share/doc/quillbar/README"
deb=$work/quillbar_1.0-1_all.deb
dpkg-deb --root-owner-group --build "$tree" "$deb" >/dev/null
rm -rf "$tree"

epoch=946771199  # 2000-01-01 23:59:59
cmake -DCPACK_PACKAGE_FILES="$deb" -DCPACK_QUILLBAR_SOURCE_DATE_EPOCH=$epoch -P "$repack"

failed=0 listed=0
# ar's verbose listing: "rw-r--r-- 0/0   4 Jan  1 23:59 2000 debian-binary"
while read -r line; do
    if [[ $line != *" Jan  1 23:59 2000 "* ]]; then
        echo "ar member not dated 2000-01-01 23:59: $line"
        failed=1
    fi
    listed=$((listed + 1))
done < <(ar tv "$deb")
for part in --fsys-tarfile --ctrl-tarfile; do
    while read -r line; do
        if [[ $line != *" 2000-01-01 23:59:59 "* ]]; then
            echo "file not dated 2000-01-01 23:59:59 ($part): $line"
            failed=1
        fi
        listed=$((listed + 1))
    done < <(dpkg-deb "$part" "$deb" | tar -tv --full-time)
done
# 3 members, 7 folders and files in the data part, 3 in the control part
if ((listed < 13)); then
    echo "only $listed members and files listed"
    failed=1
fi
exit $failed
