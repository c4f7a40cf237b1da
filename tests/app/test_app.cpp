// The program's start: the exit codes of the command line, answered before
// any window system is opened, and the termination signals, answered on the
// main thread and never on a worker's.
#include <QCoreApplication>
#include <QtTest>

#include <pthread.h>

#include <csignal>
#include <optional>
#include <vector>

#include "commandline.h"
#include "termination.h"

using namespace quillbar;

class TestApp : public QObject {
    Q_OBJECT

  private slots:
    // No arguments, or only Qt's own: the game starts. --help and --version:
    // it ends with 0. Anything else: with the usage error.
    void commandLineExitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");  // -1: the game starts
        QTest::newRow("none") << QStringList() << -1;
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-reverse"} << -1;
        QTest::newRow("--help") << QStringList{"--help"} << 0;
        QTest::newRow("-h") << QStringList{"-h"} << 0;
        QTest::newRow("--version") << QStringList{"--version"} << 0;
        QTest::newRow("-v") << QStringList{"-v"} << 0;
        QTest::newRow("an unknown option") << QStringList{"--fast"} << kUsageError;
        QTest::newRow("an argument") << QStringList{"level9"} << kUsageError;
        QTest::newRow("a Qt option without its value") << QStringList{"-platform"} << kUsageError;
    }
    void commandLineExitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        std::vector<QByteArray> owned{"quillbar"};
        for (const QString& argument : arguments) {
            owned.push_back(argument.toLocal8Bit());
        }
        std::vector<char*> argv;
        argv.reserve(owned.size());
        for (QByteArray& argument : owned) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const std::optional<int> answer =
            answerCommandLine(static_cast<int>(owned.size()), argv.data());
        QCOMPARE(answer.value_or(-1), exitCode);
    }

    // SIGTERM, SIGINT and SIGHUP each call the program's answer on its
    // event loop, and the program goes on running until it ends itself.
    void terminationSignalsAreAnsweredOnTheEventLoop() {
        int argc = 1;
        char name[] = "test_app";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        QObject context;
        int requests = 0;
        QVERIFY(onTerminationRequest(&context, [&requests] { ++requests; }));
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            const int before = requests;
            QCOMPARE(::raise(signal), 0);
            QTRY_COMPARE(requests, before + 1);
        }
    }

    // A worker started that way takes none of them, whatever the starting
    // thread's mask; the starting thread's mask stays as it was.
    void workersTakeNoTerminationSignal() {
        sigset_t before;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &before);
        std::vector<int> takenByWorker;
        std::thread worker = startWithoutTerminationSignals([&takenByWorker] {
            sigset_t mask;
            ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
            for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
                if (sigismember(&mask, signal) == 0) {
                    takenByWorker.push_back(signal);
                }
            }
        });
        worker.join();
        QVERIFY(takenByWorker.empty());
        sigset_t after;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &after);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) {
            QCOMPARE(sigismember(&after, signal), sigismember(&before, signal));
        }
    }
};

QTEST_APPLESS_MAIN(TestApp)
#include "test_app.moc"
