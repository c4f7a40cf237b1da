// Collects what the file readers write to their log while it lives, so that
// a test can say which causes came out.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

class LogCapture {
  public:
    LogCapture() { previous() = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages of quillbar.formats, each as "TYPE: TEXT" (TYPE is
    // "warning", "info" ...), and clears them.
    static QStringList take() {
        const QMutexLocker lock(&mutex());
        return std::exchange(lines(), {});
    }

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (qstrcmp(context.category, "quillbar.formats") != 0) {
            if (previous() != nullptr) {
                previous()(type, context, text);  // the test framework's own handler
            }
            return;
        }
        const char* name = type == QtWarningMsg ? "warning"
                           : type == QtInfoMsg  ? "info"
                           : type == QtDebugMsg ? "debug"
                                                : "critical";
        const QMutexLocker lock(&mutex());
        lines().append(QString::fromLatin1(name) + QStringLiteral(": ") + text);
    }
    static QMutex& mutex() {
        static QMutex instance;
        return instance;
    }
    static QStringList& lines() {
        static QStringList instance;
        return instance;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler instance = nullptr;
        return instance;
    }
};
