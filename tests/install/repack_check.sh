#!/usr/bin/env bash
# Packs a small .deb again with packaging/repack.cmake, as CPack does after
# its build, with no SOURCE_DATE_EPOCH in the environment and a package made
# under umask 077: every ar member and every file inside, in the data and the
# control parts, must carry the package date that CPack hands over, not the
# time of the packing, and the modes of what it is (folders and programs
# 755, the rest 644), not the umask's.
# Usage: repack_check.sh REPACK_CMAKE
set -euo pipefail
repack=$1
unset SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C

umask 077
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
chmod 755 "$tree/DEBIAN"  # dpkg-deb takes no other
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
# The modes: "drwxr-xr-x root/root 0 2000-01-01 23:59:59 ./usr/"
while read -r mode _ _ _ _ name; do
    case $name in
        */ | ./usr/games/quillbar) expected=${mode:0:1}rwxr-xr-x ;;
        *) expected=-rw-r--r-- ;;
    esac
    if [[ $mode != "$expected" ]]; then
        echo "$name has mode $mode, not $expected"
        failed=1
    fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time
    dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time)
# 3 members, 7 folders and files in the data part, 3 in the control part
if ((listed < 13)); then
    echo "only $listed members and files listed"
    failed=1
fi
exit $failed
