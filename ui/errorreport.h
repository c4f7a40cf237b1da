// The program's error report: a modal box titled "Quillbar" with the stop
// icon and one OK button. At most one report is open at a time; an error
// raised while one is open is dropped.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class ErrorReport : public QObject {
    Q_OBJECT
  public:
    explicit ErrorReport(QWidget* owner);

    // Appends a full stop unless the text is empty or its last character's
    // code is not above that of ".".
    static QString withFullStop(const QString& message);

    // Shows the report without blocking: the failing handler returns at once,
    // and the game's timer keeps running under the box.
    void report(const QString& message);

    bool isOpen() const { return !box_.isNull(); }
    QMessageBox* box() const { return box_; }

  private:
    QWidget* owner_;
    QPointer<QMessageBox> box_;
};
