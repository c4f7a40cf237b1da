// Which key steers which snake, through the main window as a key reaches it
// from the keyboard: by its Qt key and modifiers, and by its place on the
// keyboard (the native scan code, the kernel's key code plus 8). The same
// places give the same turns on a US and a French keyboard, whatever letter
// they type. Every key, steering or not, rewrites both length fields.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include <vector>

#include "application.h"
#include "fakeservices.h"
#include "game_test_access.h"
#include "mainwindow.h"

using namespace quillbar;

namespace {

constexpr int kUnchanged = -1;

// Scan codes of the keys the table presses (evdev code + 8).
constexpr quint32 kPlaceQ = 24;  // A on a French keyboard
constexpr quint32 kPlaceW = 25;  // Z on a French keyboard
constexpr quint32 kPlaceA = 38;  // Q on a French keyboard
constexpr quint32 kPlaceS = 39;
constexpr quint32 kPlaceD = 40;
constexpr quint32 kPlaceZ = 52;  // W on a French keyboard
constexpr quint32 kPlaceE = 26;
constexpr quint32 kPlaceDigit8 = 17;
constexpr quint32 kPlaceKeypad8 = 80;
constexpr quint32 kPlaceKeypad4 = 83;
constexpr quint32 kPlaceKeypad6 = 85;
constexpr quint32 kPlaceKeypad2 = 88;
constexpr quint32 kPlaceKeypad5 = 84;
constexpr quint32 kPlaceKeypad0 = 90;
constexpr quint32 kPlaceKeypad7 = 79;
constexpr quint32 kPlaceKeypad9 = 81;
constexpr quint32 kPlaceHome = 110;
constexpr quint32 kPlaceUp = 111;
constexpr quint32 kPlaceLeft = 113;
constexpr quint32 kPlaceRight = 114;
constexpr quint32 kPlaceDown = 116;
constexpr quint32 kPlaceSpace = 65;
constexpr quint32 kPlaceSelect = 361;

}  // namespace

class TestSteeringKeys : public QObject {
    Q_OBJECT

  private:
    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;
    quillbar::GameState& state() { return quillbar::GameTestAccess(window_->game()).state(); }

  private slots:
    void initTestCase() {
        configureApplication(*qApp);
        window_ = createMainWindow(sound_, controllers_);
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() { window_.reset(); }

    void keysSteerByPlace_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("snakeOne");
        QTest::addColumn<int>("snakeTwo");
        using namespace quillbar;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        const int none = kUnchanged;
        // US layout.
        QTest::newRow("us W") << int{Qt::Key_W} << 0 << kPlaceW << "w" << none
                              << static_cast<int>(Direction::Up);
        QTest::newRow("us A") << int{Qt::Key_A} << 0 << kPlaceA << "a" << none
                              << static_cast<int>(Direction::Left);
        QTest::newRow("us S") << int{Qt::Key_S} << 0 << kPlaceS << "s" << none
                              << static_cast<int>(Direction::Down);
        QTest::newRow("us D") << int{Qt::Key_D} << 0 << kPlaceD << "d" << none
                              << static_cast<int>(Direction::Right);
        QTest::newRow("us Z") << int{Qt::Key_Z} << 0 << kPlaceZ << "z" << none << none;
        QTest::newRow("us Q") << int{Qt::Key_Q} << 0 << kPlaceQ << "q" << none << none;
        QTest::newRow("us E") << int{Qt::Key_E} << 0 << kPlaceE << "e" << none << none;
        // French layout: Z, Q, S and D in the same places.
        QTest::newRow("fr Z") << int{Qt::Key_Z} << 0 << kPlaceW << "z" << none
                              << static_cast<int>(Direction::Up);
        QTest::newRow("fr Q") << int{Qt::Key_Q} << 0 << kPlaceA << "q" << none
                              << static_cast<int>(Direction::Left);
        QTest::newRow("fr S") << int{Qt::Key_S} << 0 << kPlaceS << "s" << none
                              << static_cast<int>(Direction::Down);
        QTest::newRow("fr D") << int{Qt::Key_D} << 0 << kPlaceD << "d" << none
                              << static_cast<int>(Direction::Right);
        QTest::newRow("fr W") << int{Qt::Key_W} << 0 << kPlaceZ << "w" << none << none;
        QTest::newRow("fr A") << int{Qt::Key_A} << 0 << kPlaceQ << "a" << none << none;
        // Other layouts type other things in the same places.
        QTest::newRow("dvorak comma")
            << int{Qt::Key_Comma} << 0 << kPlaceW << "," << none << static_cast<int>(Direction::Up);
        QTest::newRow("dvorak E") << int{Qt::Key_E} << 0 << kPlaceD << "e" << none
                                  << static_cast<int>(Direction::Right);
        const int cyrillicTse = 0x0426;  // Qt names a letter by its capital's code point
        QTest::newRow("russian TSE")
            << cyrillicTse << 0 << kPlaceW << "ц" << none << static_cast<int>(Direction::Up);
        // Shift and Caps Lock (a capital letter with no modifier) change
        // nothing; Ctrl, Alt and Meta make a shortcut of the key.
        QTest::newRow("shift W") << int{Qt::Key_W} << shift << kPlaceW << "W" << none
                                 << static_cast<int>(Direction::Up);
        QTest::newRow("caps lock Q")
            << int{Qt::Key_Q} << 0 << kPlaceA << "Q" << none << static_cast<int>(Direction::Left);
        QTest::newRow("caps lock and shift D") << int{Qt::Key_D} << shift << kPlaceD << "d" << none
                                               << static_cast<int>(Direction::Right);
        QTest::newRow("ctrl W") << int{Qt::Key_W} << int{Qt::ControlModifier} << kPlaceW << ""
                                << none << none;
        QTest::newRow("alt A") << int{Qt::Key_A} << int{Qt::AltModifier} << kPlaceA << "" << none
                               << none;
        QTest::newRow("meta S") << int{Qt::Key_S} << int{Qt::MetaModifier} << kPlaceS << "" << none
                                << none;
        QTest::newRow("ctrl shift D")
            << int{Qt::Key_D} << int{Qt::ControlModifier | shift} << kPlaceD << "" << none << none;
        // A letter with no place (sent by a program, an input method) does
        // not steer.
        QTest::newRow("W without a scan code") << int{Qt::Key_W} << 0 << 0u << "w" << none << none;
        QTest::newRow("A without a scan code") << int{Qt::Key_A} << 0 << 0u << "a" << none << none;
        // The keypad with Num Lock on steers the second snake, with Num Lock
        // off the first, as the arrows do.
        QTest::newRow("keypad 8, num lock on") << int{Qt::Key_8} << keypad << kPlaceKeypad8 << "8"
                                               << none << static_cast<int>(Direction::Up);
        QTest::newRow("keypad 4, num lock on") << int{Qt::Key_4} << keypad << kPlaceKeypad4 << "4"
                                               << none << static_cast<int>(Direction::Left);
        QTest::newRow("keypad 6, num lock on") << int{Qt::Key_6} << keypad << kPlaceKeypad6 << "6"
                                               << none << static_cast<int>(Direction::Right);
        QTest::newRow("keypad 2, num lock on") << int{Qt::Key_2} << keypad << kPlaceKeypad2 << "2"
                                               << none << static_cast<int>(Direction::Down);
        QTest::newRow("keypad 8, num lock off") << int{Qt::Key_Up} << keypad << kPlaceKeypad8 << ""
                                                << static_cast<int>(Direction::Up) << none;
        QTest::newRow("keypad 2, num lock off") << int{Qt::Key_Down} << keypad << kPlaceKeypad2
                                                << "" << static_cast<int>(Direction::Down) << none;
        QTest::newRow("keypad 4, num lock off") << int{Qt::Key_Left} << keypad << kPlaceKeypad4
                                                << "" << static_cast<int>(Direction::Left) << none;
        QTest::newRow("digit 8") << int{Qt::Key_8} << 0 << kPlaceDigit8 << "8" << none << none;
        // The keys beside the steering ones do not steer.
        QTest::newRow("keypad 5") << int{Qt::Key_5} << keypad << kPlaceKeypad5 << "5" << none
                                  << none;
        QTest::newRow("keypad 0") << int{Qt::Key_0} << keypad << kPlaceKeypad0 << "0" << none
                                  << none;
        QTest::newRow("keypad 7") << int{Qt::Key_7} << keypad << kPlaceKeypad7 << "7" << none
                                  << none;
        QTest::newRow("keypad 9") << int{Qt::Key_9} << keypad << kPlaceKeypad9 << "9" << none
                                  << none;
        QTest::newRow("home") << int{Qt::Key_Home} << 0 << kPlaceHome << "" << none << none;
        QTest::newRow("select") << int{Qt::Key_Select} << 0 << kPlaceSelect << "" << none << none;
        QTest::newRow("space") << int{Qt::Key_Space} << 0 << kPlaceSpace << " " << none << none;
        // The arrows steer the first snake, with any modifier.
        QTest::newRow("up arrow") << int{Qt::Key_Up} << 0 << kPlaceUp << ""
                                  << static_cast<int>(Direction::Up) << none;
        QTest::newRow("left arrow") << int{Qt::Key_Left} << 0 << kPlaceLeft << ""
                                    << static_cast<int>(Direction::Left) << none;
        QTest::newRow("right arrow") << int{Qt::Key_Right} << 0 << kPlaceRight << ""
                                     << static_cast<int>(Direction::Right) << none;
        QTest::newRow("down arrow") << int{Qt::Key_Down} << 0 << kPlaceDown << ""
                                    << static_cast<int>(Direction::Down) << none;
        QTest::newRow("arrow with shift") << int{Qt::Key_Down} << shift << kPlaceDown << ""
                                          << static_cast<int>(Direction::Down) << none;
        QTest::newRow("ctrl left arrow")
            << int{Qt::Key_Left} << int{Qt::ControlModifier} << kPlaceLeft << ""
            << static_cast<int>(Direction::Left) << none;
    }

    void keysSteerByPlace() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(QString, text);
        QFETCH(int, snakeOne);
        QFETCH(int, snakeTwo);
        // Each snake starts on a heading that this key should not give it,
        // twice over, so that a key steering the wrong snake or the wrong
        // way shows.
        std::vector<quillbar::Direction> starts;
        for (const auto d : {quillbar::Direction::Up, quillbar::Direction::Right,
                             quillbar::Direction::Down, quillbar::Direction::Left}) {
            if (static_cast<int>(d) != snakeOne && static_cast<int>(d) != snakeTwo) {
                starts.push_back(d);
            }
        }
        auto* sink = window_->findChild<QLineEdit*>(QStringLiteral("EditLength"));
        auto* length1 = window_->findChild<QLineEdit*>(QStringLiteral("EditLength1"));
        auto* length2 = window_->findChild<QLineEdit*>(QStringLiteral("EditLength2"));
        for (std::size_t i = 0; i < 2; ++i) {
            const quillbar::Direction start = starts[i];
            state().snakeOne.direction = start;
            state().snakeTwo.direction = start;
            state().snakeOne.length = 7;
            state().snakeTwo.length = 3;
            sink->setFocus();
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
                            text);
            QApplication::sendEvent(sink, &press);
            const auto expected = [start](int heading) {
                return heading == kUnchanged ? start : static_cast<quillbar::Direction>(heading);
            };
            QCOMPARE(state().snakeOne.direction, expected(snakeOne));
            QCOMPARE(state().snakeTwo.direction, expected(snakeTwo));
            // Every key rewrites both lengths, steering or not.
            QCOMPARE(length1->text(), QStringLiteral("7"));
            QCOMPARE(length2->text(), QStringLiteral("3"));
            length1->clear();
            length2->clear();
        }
    }
};

QTEST_MAIN(TestSteeringKeys)
#include "test_steering_keys.moc"
