#!/usr/bin/env bash
# The program's --help and its answer to a wrong option, in the environment's
# language: byte for byte the English under C, POSIX, English and languages
# the game lacks; in each shipped language, another text.
# Usage: help_in_language.sh GAME LANG...
set -euo pipefail
game=$1
shift
status=0

run() {  # LC_ALL LANG LANGUAGE -> what --help and a wrong option print
    LC_ALL=$1 LC_MESSAGES="" LANG=$2 LANGUAGE=$3 "$game" --help
    LC_ALL=$1 LC_MESSAGES="" LANG=$2 LANGUAGE=$3 "$game" --no-such-option 2>&1 || true
}

english=$(run "" C "")
[[ $english == *"Shows this help and exits."* ]] || { echo "FAIL: no English help"; exit 1; }

# LC_ALL LANG LANGUAGE, each "-" for empty: English every time.
while read -r lc_all lang language; do
    [[ $lc_all == - ]] && lc_all=""
    [[ $language == - ]] && language=""
    if [[ $(run "$lc_all" "$lang" "$language") != "$english" ]]; then
        echo "FAIL: not the English under LC_ALL=$lc_all LANG=$lang LANGUAGE=$language"
        status=1
    fi
done <<'CASES'
- POSIX -
- C.UTF-8 de
C de_DE.UTF-8 de
- en_US.UTF-8 -
- en_GB.UTF-8 en_GB:de
- de_DE.UTF-8 en:de
- eo.UTF-8 -
- ko_KR.UTF-8 ko:eo
CASES

for language in "$@"; do
    translated=$(run "" "$language.UTF-8" "$language")
    if [[ $translated == "$english" ]]; then
        echo "FAIL: $language: --help is the English"
        status=1
    fi
    # Missing languages first in the list fall through to this one.
    if [[ $(run "" "$language.UTF-8" "eo:ko:$language") != "$translated" ]]; then
        echo "FAIL: $language: not reached along LANGUAGE=eo:ko:$language"
        status=1
    fi
done
exit "$status"
