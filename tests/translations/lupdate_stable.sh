#!/bin/bash
# The shipped .ts files are as update_translations leaves them: lupdate run on
# a copy of them, with the game's inputs, changes nothing. A difference is
# either a text added or dropped in the code (run update_translations and
# translate) or a file spelt otherwise than lupdate writes it.
#
#   lupdate_stable.sh LUPDATE TS_FILE... -- LUPDATE_ARGUMENT...
set -euo pipefail
lupdate=$1
shift
shipped=()
while [[ $# -gt 0 && $1 != -- ]]; do
    shipped+=("$1")
    shift
done
shift
# The desktop entry's texts are written for lupdate by the build
# (quillbar_pseudo_translation): without them every one would seem dropped.
for input in "$@"; do
    if [[ $input == /* && ! -e $input ]]; then
        echo "missing $input: build the project first" >&2
        exit 1
    fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copies=()
for file in "${shipped[@]}"; do
    cp "$file" "$scratch/"
    copies+=("$scratch/$(basename "$file")")
done
# Maithili's file is left alone, with a word on stderr (see ui/CMakeLists.txt).
"$lupdate" -silent "$@" -ts "${copies[@]}"
status=0
for file in "${shipped[@]}"; do
    if ! diff -u --label "$file" --label "after lupdate" "$file" "$scratch/$(basename "$file")"; then
        status=1
    fi
done
if [[ $status -ne 0 ]]; then
    echo "lupdate changes the files above: cmake --build BUILD --target update_translations" >&2
fi
exit $status
