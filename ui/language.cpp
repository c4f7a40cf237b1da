#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>
#include <utility>

namespace quillbar {

Q_LOGGING_CATEGORY(lcLanguage, "quillbar.language", QtWarningMsg)

namespace {

constexpr const char* kTranslatorName = "quillbar-language";
// The language's code as installLanguage was given it, kept on its
// translator: QTranslator::language() gives the file's own idea of it
// ("sr_RS@latin" for sr@latin).
constexpr const char* kLanguageProperty = "quillbar-language-code";

// An entry of the wanted list in its parts: "sr_RS.UTF-8@latin" is the
// language "sr", the territory "RS" and the modifier "latin"; the codeset
// does not count.
struct LocaleName {
    QString language;
    QString territory;
    QString modifier;
};

LocaleName partsOf(const QString& entry) {
    const QString name = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return {name.section(QLatin1Char('_'), 0, 0), name.section(QLatin1Char('_'), 1),
            entry.section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0)};
}

// "de_DE.UTF-8@euro" -> "de_DE".
QString withoutCodesetAndModifier(const QString& entry) {
    return entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
}

QString qmFile(const QString& folder, const QString& language) {
    return folder + QStringLiteral("/quillbar_") + language + QStringLiteral(".qm");
}

// The names a translation of ENTRY may have, the nearest first, as gettext
// looks for a catalogue: the modifier counts for more than the territory.
QStringList namesFor(const LocaleName& entry) {
    const QString territory =
        entry.territory.isEmpty() ? QString() : QLatin1Char('_') + entry.territory;
    QStringList names;
    if (!entry.modifier.isEmpty()) {
        const QString modifier = QLatin1Char('@') + entry.modifier;
        if (!territory.isEmpty()) {
            names << entry.language + territory + modifier;
        }
        names << entry.language + modifier;
    }
    if (!territory.isEmpty()) {
        names << entry.language + territory;
    }
    names << entry.language;
    return names;
}

// For a language whose translations are all by territory: the first one in
// the script ENTRY writes (Chinese: zh_HK reads zh_TW's Traditional
// characters, plain zh zh_CN's Simplified ones).
QString translationInSameScript(const LocaleName& entry, const QString& folder) {
    const QString name = entry.territory.isEmpty()
                             ? entry.language
                             : entry.language + QLatin1Char('_') + entry.territory;
    const QLocale::Script script = QLocale(name).script();
    const QString prefix = QStringLiteral("quillbar_");
    const QString suffix = QStringLiteral(".qm");
    const QStringList files = QDir(folder).entryList(
        {prefix + entry.language + QStringLiteral("_*") + suffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QString code = file.mid(prefix.size()).chopped(suffix.size());
        if (!code.contains(QLatin1Char('@')) && QLocale(code).script() == script) {
            return code;
        }
    }
    return {};
}

}  // namespace

QStringList wantedLanguages(const std::function<QByteArray(const char*)>& variable) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(variable(name));
        if (!locale.isEmpty()) {
            break;
        }
    }
    const QString base = withoutCodesetAndModifier(locale);
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) {
        return {};
    }
    QStringList wanted =
        QString::fromLocal8Bit(variable("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (wanted.isEmpty()) {
        wanted << locale;
    }
    return wanted;
}

QStringList wantedLanguages() {
    return wantedLanguages([](const char* name) { return qgetenv(name); });
}

QString chooseLanguage(const QStringList& wanted, const QString& folder) {
    for (const QString& wantedEntry : wanted) {
        const LocaleName entry = partsOf(wantedEntry);
        if (entry.language == QLatin1String("en")) {
            return {};
        }
        if (entry.language.isEmpty()) {
            continue;
        }
        for (const QString& name : namesFor(entry)) {
            if (QFile::exists(qmFile(folder, name))) {
                return name;
            }
        }
        if (QString sameScript = translationInSameScript(entry, folder); !sameScript.isEmpty()) {
            return sameScript;
        }
    }
    return {};
}

bool installLanguage(QCoreApplication& app, const QString& language, const QString& folder) {
    if (language.isEmpty()) {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString file = qmFile(folder, language);
    // A file cut short after its first blocks loads as a translation of
    // nothing: it is as broken as one that does not load.
    if (!translator->load(file) || translator->isEmpty()) {
        qCWarning(lcLanguage, "Quillbar: %ls cannot be read; the game speaks English",
                  qUtf16Printable(file));
        return false;
    }
    translator->setObjectName(QLatin1String(kTranslatorName));
    translator->setProperty(kLanguageProperty, language);
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

QString installedLanguage(const QCoreApplication& app) {
    const auto* translator =
        app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly);
    return translator != nullptr ? translator->property(kLanguageProperty).toString() : QString();
}

QStringList scriptFonts(const QString& language) {
    if (language.isEmpty()) {
        return {};
    }
    // Each fits the layouts' lines as the Liberation fonts do: a face whose
    // letters reach higher or lower than those moves a label's text down,
    // under the control below it (the level's track bar, the game-over
    // label of the second player). Japanese and Simplified Chinese keep
    // the fonts they were first shown in, with Noto's face of the same
    // glyph forms where those are missing (the .deb lets fonts-noto-cjk
    // replace them); Korean is written in the Simplified Chinese font's
    // Hangul. Traditional Chinese has glyph forms of its own, which only a
    // Traditional face draws.
    static const std::pair<QLocale::Script, QStringList> kFonts[] = {
        {QLocale::JapaneseScript, {"IPAGothic", "Noto Sans CJK JP"}},
        {QLocale::SimplifiedHanScript, {"WenQuanYi Micro Hei", "Noto Sans CJK SC"}},
        {QLocale::TraditionalHanScript, {"AR PL UMing TW", "Noto Sans CJK TC"}},
        {QLocale::KoreanScript, {"WenQuanYi Micro Hei", "Noto Sans CJK KR"}},
        {QLocale::ArabicScript, {"DejaVu Sans"}},
        {QLocale::GeorgianScript, {"DejaVu Sans"}},
        {QLocale::DevanagariScript, {"FreeSans"}},
        {QLocale::KhmerScript, {"Noto Sans Khmer UI"}},
        {QLocale::MalayalamScript, {"Noto Sans Malayalam UI"}},
    };
    const QLocale::Script script = QLocale(withoutCodesetAndModifier(language)).script();
    for (const auto& [written, fonts] : kFonts) {
        if (written == script) {
            return fonts;
        }
    }
    return {};
}

void substituteFonts(const QString& language) {
    // Each font of the layouts, the font that stands in for it, and the URW
    // font of the same style, which has the letters of the Latin, Greek and
    // Cyrillic alphabets that the Liberation fonts lack (Kazakh's ә, ғ, қ).
    struct StandIn {
        const char* family;
        const char* standIn;
        const char* wider;  // or none: the stand-in has them all
    };
    const StandIn standIns[] = {
        {"MS Sans Serif", "Liberation Sans", "Nimbus Sans"},
        {"Monotype Corsiva", "Z003", nullptr},
        {"Times New Roman", "Liberation Serif", "Nimbus Roman"},
        {"Bookman Old Style", "URW Bookman", nullptr},
    };
    const QStringList script = scriptFonts(language);
    for (const StandIn& font : standIns) {
        QStringList fonts{QLatin1String(font.standIn)};
        if (!language.isEmpty() && font.wider != nullptr) {
            fonts << QLatin1String(font.wider);
        }
        fonts << script;
        QFont::removeSubstitutions(QLatin1String(font.family));
        QFont::insertSubstitutions(QLatin1String(font.family), fonts);
    }
}

Qt::LayoutDirection readingDirection(const QString& language) {
    if (language.isEmpty()) {
        return Qt::LeftToRight;
    }
    return QLocale(withoutCodesetAndModifier(language)).textDirection();
}

}  // namespace quillbar
