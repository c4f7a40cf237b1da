/*
 * Shows an error in two steps: report() posts a zero-delay timer call, and open() builds the box
 * when the event loop runs it.
 */
#include "errorreport.h"

#include <QMessageBox>
#include <QTimer>

#include "desktoplog.h"

namespace quillbar {

ErrorReport::ErrorReport(QWidget* owner) : owner_(owner) {}

QString ErrorReport::withFullStop(const QString& message) {
    // "d" (code 100) gets a stop after it; ")" (41) and "." (46) do not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ErrorReport::report(const QString& message) {
    if (isOpen()) {
        qCInfo(lcDesktop) << "not reported, a report is open:" << message;
        return;
    }
    qCInfo(lcDesktop) << "reported:" << message;
    // Makes isOpen() true before the box exists, so a second report() in the same handler is
    // dropped.
    pending_ = true;
    // The owner outlives this report, so the posted call never outlives it.
    QTimer::singleShot(0, owner_, [this, message] { open(message); });
}

void ErrorReport::open(const QString& message) {
    pending_ = false;
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Quillbar"),
                                withFullStop(message), QMessageBox::Ok, owner_);
    box->setObjectName(QStringLiteral("ErrorReport"));
    // Closing deletes the box, which nulls box_ and lets the next report through.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box_ = box;
    box->show();
}

}  // namespace quillbar
