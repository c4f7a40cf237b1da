// The game's blocking waits, which still answer a screen reader.
//
// During a wait nothing of the game is handled: no key, click, tick or
// repaint. A screen reader, though, asks the program about every event it is
// told (the object's role, state, name) and waits for each answer before it
// speaks; a program that only sleeps would hold it silent until the wait is
// over. So a wait answers the questions that come over the accessibility bus,
// and nothing else.
#pragma once

#include <QObject>
#include <QPointer>

namespace quillbar {

class AnsweringSleep : public QObject {
    Q_OBJECT
  public:
    explicit AnsweringSleep(QObject* parent = nullptr);
    ~AnsweringSleep() override;

    // Returns after this long, having answered the screen reader meanwhile.
    void sleep(int milliseconds);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where the accessibility bus delivers its questions, once it has asked
    // one.
    QPointer<QObject> answerer_;
};

}  // namespace quillbar
