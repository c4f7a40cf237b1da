#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

#include "application.h"

namespace quillbar {

#ifndef QUILLBAR_VERSION
#error "QUILLBAR_VERSION must name the game's version"
#endif

namespace {

// Options that Qt's application object reads for itself (window system,
// style, X display, window title and place). The command line accepts them
// and leaves them to the application object.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    if (argc < 2) {
        return std::nullopt;  // nothing to answer: start at once
    }
    // The usage names the command, not the path it was started by.
    QByteArray command = QByteArrayLiteral("quillbar");
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = command.data();
    int count = argc;
    QCoreApplication core(count, arguments.data());
    // --help and the usage errors speak the player's language too.
    installGameTexts(core);
    QCoreApplication::setApplicationName(QStringLiteral("Quillbar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLBAR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Quillbar, a snake game for one or two players.\n"
        "The first snake steers with the arrow keys, the second with the numeric keypad.\n"
        "The game reads Rabbit.bmp, Poison.bmp, eat.wav and ouch.wav from its working folder.\n"
        "Qt's own options (-platform, -style, -display and the others) are accepted too."));
    // Qt's options are single-dash words: "-platform xcb", not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only the game's own options are listed: Qt's --help-all would promise
    // Qt's options and show none before the window system is opened.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    parser.addOption(help);
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version and exits."));
    parser.addOption(version);
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue) {
            option.setValueName(QCoreApplication::translate("CommandLine", "value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QString error;
    if (!parser.parse(QCoreApplication::arguments())) {
        error = parser.errorText();
    } else if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("quillbar %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments()[0]);
    } else {
        return std::nullopt;
    }
    print(stderr, QStringLiteral("quillbar: %1\n").arg(error));
    print(stderr, parser.helpText());
    return kUsageError;
}

}  // namespace quillbar
