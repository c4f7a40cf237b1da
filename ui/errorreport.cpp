#include "errorreport.h"

#include <QMessageBox>

ErrorReport::ErrorReport(QWidget* owner) : QObject(owner), owner_(owner) {}

QString ErrorReport::withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ErrorReport::report(const QString& message) {
    if (isOpen()) {
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Quillbar"),
                                withFullStop(message), QMessageBox::Ok, owner_);
    box->setObjectName(QStringLiteral("ErrorReport"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box_ = box;
    box->show();
}
