#!/usr/bin/env python3
"""Checks every shipped translation against the texts the code has now.

  check_translations.py REFERENCE_TS SHIPPED_TS...

REFERENCE_TS is lupdate's reading of the code, the layouts and the desktop
entry's and metainfo's English. Each shipped file must hold exactly those
entries (none missing, none vanished), each finished and not empty, with the
English's placeholders (%1, %n), its access key (&) when it has one and its
leading and trailing spaces (texts are joined to others and pad captions);
plural entries give every form of the language, each with %n; a desktop
entry's keyword list ends with a semicolon. Prints every fault; exits 1 on any.
"""
import os
import sys

from ts_entries import placeholders, read_entries, language_of


# Plural forms a language has (Qt's rules); two where not listed.
PLURAL_FORMS = {
    "ja": 1, "zh_CN": 1, "zh_TW": 1, "ko": 1, "hu": 1, "tr": 1, "ms": 1, "mai": 1,
    "pl": 3, "cs": 3, "sk": 3, "ru": 3, "uk": 3, "bs": 3, "hr": 3, "sr": 3, "sr_RS@latin": 3,
    "lt": 3, "lv": 3, "ro": 3, "ga": 3, "sl": 4, "ar": 6,
}


def access_keys(text):
    return text.replace("&&", "").count("&")


def edges(text):
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def faults_of(reference, path):
    name = os.path.basename(path)
    shipped = read_entries(path)
    forms = PLURAL_FORMS.get(language_of(path), 2)
    wanted = {entry.key for entry in reference if entry.state not in ("vanished", "obsolete")}
    faults = []
    seen = set()
    for entry in shipped:
        seen.add(entry.key)
        if entry.key not in wanted or entry.state in ("vanished", "obsolete"):
            faults.append(f"{name}: vanished from the code: {entry.where}")
            continue
        if entry.state == "unfinished":
            faults.append(f"{name}: unfinished: {entry.where}")
            continue
        if not entry.forms or any(not form.strip() for form in entry.forms):
            faults.append(f"{name}: untranslated: {entry.where}")
            continue
        if entry.numerus and len(entry.forms) != forms:
            faults.append(f"{name}: {len(entry.forms)} plural forms instead of {forms}: "
                          f"{entry.where}")
        for form in entry.forms:
            expected = placeholders(entry.source)
            if entry.numerus:
                # Every plural form says the number.
                if "%n" not in form:
                    faults.append(f"{name}: a plural form without %n: {entry.where} -> {form!r}")
                expected = [p for p in expected if p != "%n"]
                got = [p for p in placeholders(form) if p != "%n"]
            else:
                got = placeholders(form)
            if got != expected:
                faults.append(f"{name}: placeholders {got} instead of {expected}: "
                              f"{entry.where} -> {form!r}")
            if access_keys(form) != access_keys(entry.source):
                faults.append(f"{name}: {access_keys(form)} access keys instead of "
                              f"{access_keys(entry.source)}: {entry.where} -> {form!r}")
            if edges(form) != edges(entry.source):
                faults.append(f"{name}: spaces around the text differ from the English: "
                              f"{entry.where} -> {form!r}")
            if entry.context == "DesktopEntry" and entry.source.endswith(";") \
                    and not form.endswith(";"):
                faults.append(f"{name}: a keyword list must end with ';': {form!r}")
    for key in sorted(wanted - seen):
        faults.append(f'{name}: missing (run the update_translations target): {key[0]}: "{key[1]}"')
    return faults


def main(reference_ts, shipped):
    reference = read_entries(reference_ts)
    faults = []
    for path in shipped:
        faults += faults_of(reference, path)
    for fault in faults:
        print(fault)
    print(f"{len(shipped)} translations checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
