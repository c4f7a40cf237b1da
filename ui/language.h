// The player's language: which one the environment asks for, and installing
// its translation (compiled into the program as :/i18n/quillbar_LANG.qm) over
// the game's English.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace quillbar {

// The languages the player asks for, most wanted first, read the way gettext
// programs read them: the locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty. Under the C or POSIX locale (or none) the answer
// is empty: English. Otherwise LANGUAGE, a colon-separated list, when it
// names any language; else the locale. Each entry comes as the environment
// gives it ("de_DE.UTF-8", "pt_BR", "sr@latin"). VARIABLE reads one
// environment variable.
QStringList wantedLanguages(const std::function<QByteArray(const char*)>& variable);
QStringList wantedLanguages();  // from the process's environment

// The translation to load for WANTED: the first entry whose language has a
// file quillbar_LANG.qm in FOLDER, tried as language_TERRITORY and then as
// the language alone ("de_AT.UTF-8" finds quillbar_de.qm). An English entry,
// or no entry with a file, gives an empty answer: the game's own English.
QString chooseLanguage(const QStringList& wanted, const QString& folder);

// Installs the translation of LANGUAGE from FOLDER over the game's English
// (which installGameTexts installs) and makes the fonts of that language's
// script stand in where the layouts' fonts lack its characters. A file that
// is there but cannot be read, or holds no text, is ignored with one line in
// the log (quillbar.language), and the game stays English. Returns whether the
// translation is installed; an empty LANGUAGE installs nothing.
bool installLanguage(QCoreApplication& app, const QString& language,
                     const QString& folder = QStringLiteral(":/i18n"));

// The language installed by installLanguage, or empty for English.
QString installedLanguage(const QCoreApplication& app);

// The fonts that stand in for the layouts' fonts ("MS Sans Serif",
// "Times New Roman", "Monotype Corsiva") and the high score banner's
// lettering ("Bookman Old Style") under LANGUAGE: the Liberation and
// URW fonts first, then, for Japanese and Chinese, a font with their
// characters, so those come from one font of the right script.
void substituteFonts(const QString& language);

}  // namespace quillbar
