#!/usr/bin/env bash
# The desktop entry and the metainfo as the build wrote them with every
# language's translations: both valid (desktop-file-validate, appstreamcli),
# and each translated text there once for each shipped language.
# Usage: check_entry_texts.sh TRANSLATED_DIR APP_ID LANG...
set -euo pipefail
dir=$1 app=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The folders install.cmake fills in, as under /usr.
sed -e 's|@QUILLBAR_COMMAND@|/usr/games/quillbar|' -e 's|@QUILLBAR_DATA_DIR@|/usr/share/games/quillbar|' \
    "$dir/$app.desktop.in" >"$work/$app.desktop"
desktop-file-validate "$work/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dir/$app.metainfo.xml" >"$work/appstream.out" ||
    { cat "$work/appstream.out"; fail "appstreamcli validate"; }

english_keys=$(grep -cE '^(GenericName|Comment|Keywords)=' "$work/$app.desktop")
english_elements=$(grep -cE '<(summary|p|li)>' "$dir/$app.metainfo.xml" || true)
release_paragraphs=$(sed -n '/<releases>/,/<\/releases>/p' "$dir/$app.metainfo.xml" | grep -c '<p>' || true)
english_elements=$((english_elements - release_paragraphs))
for language in "$@"; do
    keys=$(grep -cE "^(GenericName|Comment|Keywords)\[$language\]=" "$work/$app.desktop" || true)
    ((keys == english_keys)) || fail "$language: $keys of $english_keys desktop entry texts"
    elements=$(grep -c "xml:lang=\"$language\"" "$dir/$app.metainfo.xml" || true)
    ((elements == english_elements)) || fail "$language: $elements of $english_elements metainfo texts"
done
exit "$status"
