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
- vi_VN.UTF-8 -
- th_TH.UTF-8 th:vi
- sr_RS.UTF-8@latin en:sr@latin
CASES

# The locale of a language code: the codeset before the modifier
# (sr@latin: sr.UTF-8@latin).
locale_of() {
    if [[ $1 == *@* ]]; then
        echo "${1%%@*}.UTF-8@${1#*@}"
    else
        echo "$1.UTF-8"
    fi
}

declare -A help_of
for language in "$@"; do
    locale=$(locale_of "$language")
    translated=$(run "" "$locale" "$language")
    help_of[$language]=$translated
    if [[ $translated == "$english" ]]; then
        echo "FAIL: $language: --help is the English"
        status=1
    fi
    # Missing languages first in the list fall through to this one.
    if [[ $(run "" "$locale" "vi:th:$language") != "$translated" ]]; then
        echo "FAIL: $language: not reached along LANGUAGE=vi:th:$language"
        status=1
    fi
    # The locale alone, with no LANGUAGE, finds it too.
    if [[ $(run "" "$locale" "") != "$translated" ]]; then
        echo "FAIL: $language: not found from LANG=$locale alone"
        status=1
    fi
done

# A locale with a territory or a modifier finds the nearest translation:
# LANG, then the language whose --help it prints (of those shipped).
while read -r lang language; do
    [[ -v help_of[$language] ]] || continue
    if [[ $(run "" "$lang" "") != "${help_of[$language]}" ]]; then
        echo "FAIL: LANG=$lang does not speak $language"
        status=1
    fi
done <<'CASES'
sr_RS.UTF-8@latin sr@latin
sr_ME.UTF-8@latin sr@latin
sr_RS.UTF-8 sr
ca_ES.UTF-8@valencia ca@valencia
ca_ES.UTF-8 ca
pt_PT.UTF-8 pt
pt_BR.UTF-8 pt_BR
zh_TW.UTF-8 zh_TW
zh_HK.UTF-8 zh_TW
zh_CN.UTF-8 zh_CN
zh_SG.UTF-8 zh_CN
CASES
# The modifier's translation differs from the language's own.
for pair in "sr@latin sr" "ca@valencia ca"; do
    read -r modified plain <<<"$pair"
    if [[ -v help_of[$modified] && -v help_of[$plain] && ${help_of[$modified]} == "${help_of[$plain]}" ]]; then
        echo "FAIL: $modified speaks as $plain does"
        status=1
    fi
done
exit "$status"
