// The yardstick for the game's start-up: a bare Qt window of the main
// window's outer size and place, a QMainWindow holding one label, under the
// game's English title.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillbar By Venmaro"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare window")));
    window.move(-1, 22);
    window.resize(1025, 670);
    window.show();
    return QApplication::exec();
}
