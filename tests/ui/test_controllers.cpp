// Game controllers made by SDL's virtual joystick driver, with a
// game-controller mapping of their own, so no hardware is needed: which snake
// each d-pad and stick direction steers in each mode, the stick's dead zone,
// a stick held still, controllers plugged in and out, and a machine without
// the library. Last, through the main window: a controller's direction goes
// through the key handler at the next step and at the next key.
#include <SDL.h>

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "application.h"
#include "controllers.h"
#include "fakeservices.h"
#include "game.h"
#include "game_test_access.h"
#include "mainwindow.h"
#include "virtualpad.h"

using namespace quillbar;

namespace {

constexpr int kFull = 32767;

// Each turn the controllers send, as one number: 10 for the first snake and
// 20 for the second, plus the direction (Up 0, Right 1, Down 2, Left 3).
int codeOf(quillbar::Turn turn) {
    return (turn.snake == quillbar::Snake::One ? 10 : 20) + static_cast<int>(turn.direction);
}

std::vector<int> firstSnake(std::initializer_list<Direction> directions) {
    std::vector<int> codes;
    for (const Direction direction : directions) {
        codes.push_back(10 + static_cast<int>(direction));
    }
    return codes;
}

std::vector<int> secondSnake(std::initializer_list<Direction> directions) {
    std::vector<int> codes;
    for (const Direction direction : directions) {
        codes.push_back(20 + static_cast<int>(direction));
    }
    return codes;
}

std::vector<int> concat(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Presses read in one go come in no particular order between controllers.
std::vector<int> sorted(std::vector<int> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Counts the lines said in the input category, and keeps the last.
int inputWarnings = 0;
QString lastInputWarning;
QtMessageHandler previousHandler = nullptr;
void countInputWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && qstrcmp(context.category, "quillbar.input") == 0) {
        ++inputWarnings;
        lastInputWarning = text;
    }
    previousHandler(type, context, text);
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestControllers : public QObject {
    Q_OBJECT

  private:
    // What the controllers sent to the key handler.
    std::vector<int> keys_;
    bool twoPlayers_ = false;
    std::unique_ptr<Controllers> controllers_;

    // Controllers read as the game reads them, into keys_.
    void makeControllers() {
        controllers_ = std::make_unique<Controllers>(
            [this](quillbar::Turn turn) { keys_.push_back(codeOf(turn)); },
            [this] { return twoPlayers_; });
        controllers_->prepare();
        QVERIFY(controllers_->available());
    }

    // Reads the controllers and gives what they sent.
    std::vector<int> read() {
        keys_.clear();
        controllers_->poll();
        return keys_;
    }

    // Plugs a controller in; the game finds it at its next reading, and
    // reads its presses from then on.
    std::unique_ptr<VirtualPad> plug() {
        auto pad = std::make_unique<VirtualPad>();
        read();
        return pad;
    }

  private slots:
    void initTestCase() {
        // The test's own hold on the game-controller subsystem keeps its
        // virtual pads, and their mapping, from one Controllers to the next.
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
        // The board's pictures, for the steps of the window's games.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("QUILLBAR_MEDIA_DIR")));
        QVERIFY(addPadMapping());
    }

    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    void init() {
        keys_.clear();
        twoPlayers_ = false;
        makeControllers();
    }

    void cleanup() {
        controllers_.reset();
        // What the game did not read goes with it.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // --- which snake -------------------------------------------------------

    void everyDirectionSteersTheSnakeOfItsController_data() {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("pads");
        QTest::addColumn<int>("acting");  // which of them, in connection order
        QTest::addColumn<int>("snake");   // 1, 2 or 0 for none
        QTest::newRow("1 Player or a computer, one controller") << false << 1 << 0 << 1;
        QTest::newRow("1 Player or a computer, second of two") << false << 2 << 1 << 1;
        QTest::newRow("2 Players, one controller") << true << 1 << 0 << 2;
        QTest::newRow("2 Players, first of two") << true << 2 << 0 << 1;
        QTest::newRow("2 Players, second of two") << true << 2 << 1 << 2;
        QTest::newRow("2 Players, third of three") << true << 3 << 2 << 0;
    }

    void everyDirectionSteersTheSnakeOfItsController() {
        QFETCH(bool, twoPlayers);
        QFETCH(int, pads);
        QFETCH(int, acting);
        QFETCH(int, snake);
        twoPlayers_ = twoPlayers;
        std::vector<std::unique_ptr<VirtualPad>> plugged;
        plugged.reserve(static_cast<std::size_t>(pads));
        for (int i = 0; i < pads; ++i) {
            plugged.push_back(plug());
        }
        QCOMPARE(controllers_->connected(), pads);
        VirtualPad& pad = *plugged[static_cast<std::size_t>(acting)];
        std::vector<int> sent;
        for (const Direction direction :
             {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
            pad.press(direction);
            const std::vector<int> keys = read();
            sent.insert(sent.end(), keys.begin(), keys.end());
            pad.release(direction);
            QVERIFY(read().empty());  // a release steers nowhere
        }
        for (auto [x, y] : {std::pair{0, -kFull}, {kFull, 0}, {0, kFull}, {-kFull, 0}}) {
            pad.tilt(x, y);
            const std::vector<int> keys = read();
            sent.insert(sent.end(), keys.begin(), keys.end());
            pad.tilt(0, 0);
            QVERIFY(read().empty());  // back to the middle steers nowhere
        }
        const std::initializer_list<Direction> all = {
            Direction::Up, Direction::Right, Direction::Down, Direction::Left,
            Direction::Up, Direction::Right, Direction::Down, Direction::Left};
        const std::vector<int> expected = snake == 1   ? firstSnake(all)
                                          : snake == 2 ? secondSnake(all)
                                                       : std::vector<int>{};
        QCOMPARE(sent, expected);
    }

    // --- the stick -----------------------------------------------------------

    void stickSteersPastTheDeadZoneByItsDominantAxis() {
        const std::unique_ptr<VirtualPad> pad = plug();
        const int edge = Controllers::kDeadZone;
        pad->tilt(edge - 1, -(edge - 1));  // both axes just inside
        QCOMPARE(read(), std::vector<int>{});
        pad->tilt(edge, 0);
        QCOMPARE(read(), firstSnake({Direction::Right}));
        pad->tilt(0, 0);
        read();
        pad->tilt(0, edge + 1);
        QCOMPARE(read(), firstSnake({Direction::Down}));
        pad->tilt(-edge, edge + 1);  // down still leans further
        QCOMPARE(read(), std::vector<int>{});
        pad->tilt(-kFull, edge + 1);  // now left does
        QCOMPARE(read(), firstSnake({Direction::Left}));
    }

    // Leaning as far along both axes, the stick steers up or down.
    void stickOnAnExactDiagonalSteersUpOrDown_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("direction");
        const int lean = Controllers::kDeadZone + 1000;
        QTest::newRow("up and right") << lean << -lean << static_cast<int>(Direction::Up);
        QTest::newRow("up and left") << -lean << -lean << static_cast<int>(Direction::Up);
        QTest::newRow("down and right") << lean << lean << static_cast<int>(Direction::Down);
        QTest::newRow("down and left") << -lean << lean << static_cast<int>(Direction::Down);
        QTest::newRow("full, down and left")
            << -kFull << kFull << static_cast<int>(Direction::Down);
    }
    void stickOnAnExactDiagonalSteersUpOrDown() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, direction);
        const std::unique_ptr<VirtualPad> pad = plug();
        // Straight up or down first, then over to the diagonal: the stick
        // keeps its direction, which is not sent again.
        pad->tilt(0, y);
        QCOMPARE(read(), firstSnake({static_cast<Direction>(direction)}));
        pad->tilt(x, y);
        QCOMPARE(read(), std::vector<int>{});
    }

    void stickHeldStillDoesNotRepeat() {
        const std::unique_ptr<VirtualPad> held = plug();
        VirtualPad& pad = *held;
        pad.tilt(0, -kFull);
        QCOMPARE(read(), firstSnake({Direction::Up}));
        QCOMPARE(read(), std::vector<int>{});  // held: nothing new
        pad.tilt(4000, -30000);                // moved, but still up
        QCOMPARE(read(), std::vector<int>{});
        pad.tilt(0, -(Controllers::kDeadZone - 1));  // let go, not quite to the middle
        QCOMPARE(read(), std::vector<int>{});
        pad.tilt(0, -kFull);  // up again
        QCOMPARE(read(), firstSnake({Direction::Up}));
        pad.tilt(kFull, -kFull + 1);  // straight over to the right
        QCOMPARE(read(), firstSnake({Direction::Right}));
        // A d-pad press in between steers, and the stick still held does not
        // take it back.
        pad.press(Direction::Down);
        QCOMPARE(read(), firstSnake({Direction::Down}));
        QCOMPARE(read(), std::vector<int>{});
    }

    // --- plugging in and out --------------------------------------------------

    void controllersPluggedDuringAGameTakeTheirPlacesAtOnce() {
        twoPlayers_ = true;
        auto first = plug();
        first->press(Direction::Left);
        QCOMPARE(read(), secondSnake({Direction::Left}));  // alone: the second snake
        first->release(Direction::Left);
        auto second = plug();
        first->press(Direction::Up);
        second->press(Direction::Down);
        QCOMPARE(sorted(read()),
                 sorted(concat(firstSnake({Direction::Up}), secondSnake({Direction::Down}))));
        first->release(Direction::Up);
        second->release(Direction::Down);
        read();
        // The first one goes; the second, alone, steers the second snake.
        first.reset();
        second->press(Direction::Left);
        QCOMPARE(read(), secondSnake({Direction::Left}));
        QCOMPARE(controllers_->connected(), 1);
        // Plugged in again, the new one comes after the one still there.
        auto third = plug();
        third->press(Direction::Up);
        QCOMPARE(read(), secondSnake({Direction::Up}));
        second->release(Direction::Left);
        second->press(Direction::Right);
        QCOMPARE(read(), firstSnake({Direction::Right}));
        second.reset();
        third.reset();
        read();
        QCOMPARE(controllers_->connected(), 0);
    }

    void controllersPresentAtStartAreReadInOrder() {
        twoPlayers_ = true;
        controllers_.reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        VirtualPad first;
        VirtualPad second;
        makeControllers();
        read();
        QCOMPARE(controllers_->connected(), 2);
        first.press(Direction::Left);
        second.press(Direction::Left);
        QCOMPARE(sorted(read()),
                 sorted(concat(firstSnake({Direction::Left}), secondSnake({Direction::Left}))));
    }

    // --- no library -------------------------------------------------------------

    void withoutTheLibraryTheGameSaysSoOnceAndPlaysOn() {
        controllers_.reset();
        inputWarnings = 0;
        previousHandler = qInstallMessageHandler(countInputWarnings);
        const QString library =
            QDir::temp().filePath(QStringLiteral("no-such-dir/libSDL2-2.0.so.0"));
        Controllers missing([this](quillbar::Turn turn) { keys_.push_back(codeOf(turn)); },
                            [] { return true; }, library.toStdString());
        VirtualPad pad;
        pad.press(Direction::Up);
        for (int i = 0; i < 3; ++i) {
            missing.prepare();
            missing.poll();
        }
        QVERIFY(!missing.available());
        missing.poll();
        qInstallMessageHandler(previousHandler);
        QCOMPARE(missing.connected(), 0);
        QVERIFY(keys_.empty());
        QCOMPARE(inputWarnings, 1);
        // Why, in the system's words, which name the library.
        QVERIFY2(lastInputWarning.startsWith("Quillbar: no game controllers (" + library + ": ") &&
                     lastInputWarning.endsWith(')'),
                 qPrintable(lastInputWarning));
    }

    // --- through the main window ------------------------------------------------

    void theWindowReadsTheControllersAtEachKeyAndStep_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("secondSnake");
        QTest::newRow("1 Player") << "RadioPlayer1" << false;
        QTest::newRow("2 Players") << "RadioPlayer2" << true;
        QTest::newRow("vs. Strong Computer") << "RadioComputer" << false;
        QTest::newRow("vs. Weak Computer") << "RadioComputer2" << false;
    }

    void theWindowReadsTheControllersAtEachKeyAndStep() {
        QFETCH(QString, mode);
        QFETCH(bool, secondSnake);
        controllers_.reset();
        MainWindowOptions options;
        options.wait = [](int) {};
        FakeSound sound;
        Controllers controllers;
        std::unique_ptr<MainWindow> window = createMainWindow(sound, controllers, options);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QRadioButton*>(mode)->setChecked(true);
        quillbar::GameState& state = quillbar::GameTestAccess(window->game()).state();
        VirtualPad pad;
        auto* sink = window->findChild<QLineEdit*>(QStringLiteral("EditLength"));
        sink->setFocus();
        // At a key that does not steer, the controller's press goes first.
        // The first key sets SDL starting, and a key after that finds the
        // controller: until then its presses are not read, so it presses
        // again, for at most about five seconds.
        state.snakeOne.direction = Direction::Right;
        state.snakeTwo.direction = Direction::Right;
        for (int attempt = 0; attempt < 500; ++attempt) {
            pad.press(Direction::Left);
            QTest::keyClick(sink, Qt::Key_F5);
            if (state.snakeOne.direction != Direction::Right ||
                state.snakeTwo.direction != Direction::Right) {
                break;
            }
            pad.release(Direction::Left);
            QTest::keyClick(sink, Qt::Key_F5);
            QTest::qWait(10);
        }
        QCOMPARE(state.snakeOne.direction, secondSnake ? Direction::Right : Direction::Left);
        QCOMPARE(state.snakeTwo.direction, secondSnake ? Direction::Left : Direction::Right);
        pad.release(Direction::Left);
        // At a step: the press turns the snake in the step.
        window->ButtonBeginClick();
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        quillbar::SnakeState& snake = secondSnake ? state.snakeTwo : state.snakeOne;
        const Direction turn = snake.direction == Direction::Up ? Direction::Down : Direction::Up;
        const int headY = snake.headY;
        pad.press(turn);
        window->Timer1Timer();
        QCOMPARE(snake.prevDirection, turn);
        QCOMPARE(snake.headY, headY + (turn == Direction::Up ? -1 : 1));
    }
};

QTEST_MAIN(TestControllers)
#include "test_controllers.moc"
