#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

namespace quillbar {

Q_LOGGING_CATEGORY(lcLanguage, "quillbar.language", QtWarningMsg)

namespace {

constexpr const char* kTranslatorName = "quillbar-language";

bool isEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

// "de_DE.UTF-8@euro" -> "de_DE".
QString withoutCodesetAndModifier(const QString& entry) {
    return entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
}

QString qmFile(const QString& folder, const QString& language) {
    return folder + QStringLiteral("/quillbar_") + language + QStringLiteral(".qm");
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
    for (const QString& entry : wanted) {
        const QString full = withoutCodesetAndModifier(entry);
        if (isEnglish(full)) {
            return {};
        }
        const QString language = full.section(QLatin1Char('_'), 0, 0);
        for (const QString& name : {full, language}) {
            if (!name.isEmpty() && QFile::exists(qmFile(folder, name))) {
                return name;
            }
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
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

QString installedLanguage(const QCoreApplication& app) {
    const auto* translator =
        app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly);
    return translator != nullptr ? translator->language() : QString();
}

void substituteFonts(const QString& language) {
    // Fonts with the characters of a script that the Liberation and URW
    // fonts lack, by the language's own choice of shapes for the characters
    // Japanese and Chinese share.
    QString script;
    if (language.startsWith(QLatin1String("ja"))) {
        script = QStringLiteral("IPAGothic");
    } else if (language.startsWith(QLatin1String("zh"))) {
        script = QStringLiteral("WenQuanYi Micro Hei");
    }
    const std::pair<const char*, const char*> standIns[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Monotype Corsiva", "Z003"},
        {"Times New Roman", "Liberation Serif"},
        {"Bookman Old Style", "URW Bookman"},
    };
    for (const auto& [family, standIn] : standIns) {
        QStringList fonts{QLatin1String(standIn)};
        if (!script.isEmpty()) {
            fonts << script;
        }
        QFont::removeSubstitutions(QLatin1String(family));
        QFont::insertSubstitutions(QLatin1String(family), fonts);
    }
}

}  // namespace quillbar
