// The program's error report: a modal box titled "Quillbar" with the stop
// icon and one OK button. At most one report is open at a time; an error
// raised while one is open (or about to open) is dropped.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QWidget;

namespace quillbar {

class ErrorReport {
  public:
    // The box belongs to `owner`'s window, which must outlive this report.
    explicit ErrorReport(QWidget* owner);

    // Appends a full stop unless the text is empty or its last character's
    // code is not above that of ".".
    static QString withFullStop(const QString& message);

    // Asks for the report without blocking: the box opens once the running
    // handler, or the paint it was called from, has returned, and the game's
    // timer keeps running under it.
    void report(const QString& message);

    bool isOpen() const { return pending_ || !box_.isNull(); }
    QMessageBox* box() const { return box_; }

  private:
    void open(const QString& message);

    QWidget* owner_;
    QPointer<QMessageBox> box_;
    bool pending_ = false;
};

}  // namespace quillbar
