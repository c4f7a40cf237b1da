// The program's start: the exit codes and the answers of the command line,
// answered before any window system is opened, the termination signals,
// answered on the main thread and never on a worker's, and the reason a
// library loaded at run time gives when it cannot be used.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include "commandline.h"
#include "dynamiclibrary.h"
#include "termination.h"

using namespace quillbar;

namespace {

// What the code between construction and finish() writes to standard output.
class StandardOutput {
  public:
    StandardOutput() : file_(std::tmpfile()), saved_(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~StandardOutput() { finish(); }
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    QByteArray finish() {
        if (saved_ < 0) {
            return written_;
        }
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) {
            written_.append(buffer, static_cast<qsizetype>(n));
        }
        std::fclose(file_);
        return written_;
    }

  private:
    std::FILE* file_;
    int saved_;
    QByteArray written_;
};

}  // namespace

class TestApp : public QObject {
    Q_OBJECT

  private slots:
    // No arguments, or only Qt's own: the game starts. --help and --version:
    // it ends with 0, after the usage or the game's name and version on
    // standard output. Anything else: with the usage error, on standard
    // error.
    void commandLineExitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");    // -1: the game starts
        QTest::addColumn<QString>("output");  // all of standard output, as a pattern
        const QString usage = QStringLiteral("^Usage: quillbar \\[options\\]\n(.|\n)*");
        const QString version =
            QStringLiteral("^%1\n$").arg(QRegularExpression::escape("quillbar " QUILLBAR_VERSION));
        QTest::newRow("none") << QStringList() << -1 << "^$";
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen", "-reverse"} << -1 << "^$";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
        QTest::newRow("Qt's options and --version")
            << QStringList{"-platform", "xcb", "-style", "Fusion", "-reverse", "--version"} << 0
            << version;
        QTest::newRow("an unknown option") << QStringList{"--fast"} << kUsageError << "^$";
        QTest::newRow("an argument") << QStringList{"level9"} << kUsageError << "^$";
        QTest::newRow("a Qt option without its value")
            << QStringList{"-platform"} << kUsageError << "^$";
    }
    void commandLineExitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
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
        StandardOutput written;
        const std::optional<int> answer =
            answerCommandLine(static_cast<int>(owned.size()), argv.data());
        const QString text = QString::fromLocal8Bit(written.finish());
        QCOMPARE(answer.value_or(-1), exitCode);
        QVERIFY2(QRegularExpression(output).match(text).hasMatch(), qPrintable(text));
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

    // A library that cannot be loaded, and a function that a loaded library
    // lacks: the reason is the system's, and names what was missing.
    void aLibraryThatCannotBeUsedSaysWhy() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray missing = folder.filePath("libmissing.so.1").toLocal8Bit();
        DynamicLibrary absent(missing.constData());
        QVERIFY(!absent.isLoaded());
        QVERIFY2(QByteArray::fromStdString(absent.error()).contains(missing),
                 absent.error().c_str());
        void (*function)() = nullptr;
        QVERIFY(!absent.resolve("anything", function));

        DynamicLibrary c("libc.so.6");
        QVERIFY2(c.isLoaded(), c.error().c_str());
        QVERIFY(c.error().empty());
        int (*found)(const char*) = nullptr;
        QVERIFY(c.resolve("puts", found));
        QVERIFY(found != nullptr);
        QVERIFY(!c.resolve("quillbar_no_such_function", function));
        QVERIFY2(QByteArray::fromStdString(c.error()).contains("quillbar_no_such_function"),
                 c.error().c_str());
    }
};

QTEST_APPLESS_MAIN(TestApp)
#include "test_app.moc"
