// Quillbar: a snake game for one or two players at one desktop.
#include <QApplication>

#include "application.h"
#include "mainwindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    configureApplication(app);
    const GameWindows windows = createWindows();
    closeOnTerminationSignals(windows.main.get());
    QApplication::exec();
    return 0;
}
