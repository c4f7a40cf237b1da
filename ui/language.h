// The player's language: which one the environment asks for, and installing
// its translation (compiled into the program as :/i18n/quillbar_LANG.qm) over
// the game's English.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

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
// file quillbar_LANG.qm in FOLDER. An entry is tried as gettext tries it,
// the modifier first: language_TERRITORY@modifier, language@modifier,
// language_TERRITORY, language ("sr_RS.UTF-8@latin" finds
// quillbar_sr@latin.qm, "de_AT.UTF-8" quillbar_de.qm). A language that has
// files only by territory, each in its own script (Chinese: zh_CN, zh_TW),
// then finds the file of the entry's script ("zh_HK" and "zh_MO" find
// zh_TW, "zh" and "zh_SG" zh_CN). An English entry, or no entry with a
// file, gives an empty answer: the game's own English.
QString chooseLanguage(const QStringList& wanted, const QString& folder);

// Installs the translation of LANGUAGE from FOLDER over the game's English
// (which installGameTexts installs) and makes the fonts of that language's
// script stand in where the layouts' fonts lack its characters. A file that
// is there but cannot be read, or holds no text, is ignored with one line in
// the log (quillbar.language), and the game stays English. Returns whether the
// translation is installed; an empty LANGUAGE installs nothing.
bool installLanguage(QCoreApplication& app, const QString& language,
                     const QString& folder = QStringLiteral(":/i18n"));

// The language installed by installLanguage, as it was named there
// ("sr@latin"), or empty for English.
QString installedLanguage(const QCoreApplication& app);

// The fonts that stand in for the layouts' fonts ("MS Sans Serif",
// "Times New Roman", "Monotype Corsiva") and the high score banner's
// lettering ("Bookman Old Style") under LANGUAGE: the Liberation and
// URW fonts first, then the fonts of the language's script
// (scriptFonts), so that the characters those lack come from one font of
// the right script and the right glyph forms, never from whatever font the
// system would pick.
void substituteFonts(const QString& language);

// The fonts that draw LANGUAGE's script where the Liberation and URW fonts
// lack its characters, first choice first; each comes with a Debian
// package that scripts/deps.sh installs and the .deb recommends. Empty for
// English and for the languages those fonts write whole.
QStringList scriptFonts(const QString& language);

// Which way LANGUAGE reads: right to left for Arabic and Uyghur (and any
// language written in a right-to-left script), left to right for the
// others and for English (an empty LANGUAGE).
Qt::LayoutDirection readingDirection(const QString& language);

}  // namespace quillbar
