/*
 * Blocks the caller for a set time while still delivering queued calls to one D-Bus object. An
 * application-wide event filter remembers the first such object that receives a MetaCall; until
 * then, sleep only waits. Other objects' posted events are not flushed here.
 */
#include "answeringsleep.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

#include <algorithm>

namespace quillbar {

namespace {

constexpr qint64 kAnswerEvery = 1;  // milliseconds

}  // namespace

AnsweringSleep::AnsweringSleep(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

AnsweringSleep::~AnsweringSleep() {
    // The application object may already be gone at shutdown.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool AnsweringSleep::eventFilter(QObject* watched, QEvent* event) {
    // A call over the bus reaches the toolkit's accessibility bridge as a
    // queued call to its bus object.
    if (answerer_ == nullptr && event->type() == QEvent::MetaCall &&
        watched->inherits("QDBusVirtualObject")) {
        answerer_ = watched;
    }
    return false;
}

void AnsweringSleep::sleep(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    for (;;) {
        // Delivery comes before the deadline check, so even sleep(0) answers calls already queued.
        if (answerer_ != nullptr) {
            QCoreApplication::sendPostedEvents(answerer_, QEvent::MetaCall);
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            return;
        }
        QThread::msleep(static_cast<unsigned long>(std::min(left, kAnswerEvery)));
    }
}

}  // namespace quillbar
