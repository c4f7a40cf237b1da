#include "keysonly.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

namespace quillbar {

namespace {

// A text field asks for an input method in two ways, whatever its
// Qt::WA_InputMethodEnabled says: it answers "yes" when the input method asks
// the focused object whether it takes text (Qt::ImEnabled), which is what the
// input method asks before it starts; and at each key's release it asks for
// the on-screen keyboard. This filter answers "no" to the one, and ends the
// key releases at the control, which does nothing else with them: the game
// steers on the key presses, which go on as before.
class NoInputMethod : public QObject {
  public:
    explicit NoInputMethod(QWidget* control) : QObject(control) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            event->accept();
            return true;
        }
        if (event->type() != QEvent::InputMethodQuery) {
            return false;
        }
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (!query->queries().testFlag(Qt::ImEnabled)) {
            return false;
        }
        // Every other question asked together with it is the control's to
        // answer.
        const Qt::InputMethodQueries others = query->queries() & ~Qt::ImEnabled;
        if (others != Qt::InputMethodQueries()) {
            QInputMethodQueryEvent rest(others);
            QCoreApplication::sendEvent(watched, &rest);
            for (unsigned bit = 0; bit < 32; ++bit) {
                const auto one = static_cast<Qt::InputMethodQuery>(1u << bit);
                if (others.testFlag(one)) {
                    query->setValue(one, rest.value(one));
                }
            }
        }
        query->setValue(Qt::ImEnabled, false);
        query->accept();
        return true;
    }
};

}  // namespace

void takeKeysOnly(QWidget* control) {
    control->setAttribute(Qt::WA_InputMethodEnabled, false);
    control->installEventFilter(new NoInputMethod(control));
}

}  // namespace quillbar
