#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QSocketNotifier>
#include <QStyleFactory>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "framedplacement.h"
#include "mainwindow.h"
#include "pictureview.h"

namespace {

// Outer place and size of the main window.
constexpr QPoint kMainPlace(-1, 22);
constexpr QSize kMainSize(1025, 670);

}  // namespace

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

std::unique_ptr<MainWindow> createMainWindow() {
    auto main = std::make_unique<MainWindow>();
    FramedPlacement::apply(main.get(), QRect(kMainPlace, kMainSize));
    main->show();
    return main;
}

namespace {

// The signal handler only writes a byte here; the event loop reads it.
int terminationPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminationPipe[1], &byte, 1);
}

}  // namespace

void closeOnTerminationSignals(QWidget* mainWindow) {
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their default meaning
    }
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow, [mainWindow] {
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        mainWindow->close();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}
