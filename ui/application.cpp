#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

#include "framedplacement.h"
#include "mainwindow.h"
#include "pictureview.h"

namespace {

// Outer place and size of the main window.
constexpr QPoint kMainPlace(-1, 22);
constexpr QSize kMainSize(1025, 670);

QtMessageHandler qtMessageHandler = nullptr;

void writeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const bool patterned = qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN");
    const bool forPlayer = type == QtWarningMsg && context.category != nullptr &&
                           std::strncmp(context.category, "quillbar.", 9) == 0;
    if (forPlayer && !patterned) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    qtMessageHandler(type, context, message);
}

}  // namespace

void writeGameMessagesAsTheyAre() {
    qtMessageHandler = qInstallMessageHandler(writeMessage);
}

void configureApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quillbar"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // The program's icon, on the ground of the window manager's choosing.
    QApplication::setWindowIcon(
        QIcon(withTransparentGround(QImage(QStringLiteral(":/images/MAINICON.bmp")))));
    app.setQuitOnLastWindowClosed(false);  // closing the main window quits
}

std::unique_ptr<MainWindow> createMainWindow(const MainWindowOptions& options) {
    auto main = std::make_unique<MainWindow>(options);
    FramedPlacement::apply(main.get(), QRect(kMainPlace, kMainSize));
    main->show();
    return main;
}
