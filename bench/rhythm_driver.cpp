// The game's main window as a player meets it, for the step-rhythm
// benchmark (step_timing.sh): one player at level 4 (rabbits, no poison) with
// no maze, the sounds on the desktop's sound server, and one of SDL's virtual
// game controllers plugged in. The controller's d-pad steers the snake over
// the whole board, column by column: 24 cells up, one to the right, 24 up the
// next column and so on. On the board without edges that path comes back to
// where it began after all 625 cells and never crosses itself, so the snake
// lives for as long as the benchmark listens, eating (and playing the eat
// sound) whenever a rabbit lies on its way. It grows by each rabbit: in ten
// minutes at level 4 it fills nearly all 625 cells (624 in a run measured
// here), so a run much longer than that ends when it meets its own tail.
//
// The window is the game's own, made as the program makes it; the driver only
// presses the controller's buttons, from the board's repaint at each step,
// and the game reads them at its next step as it reads any controller.
// With STEP_TRACE=FILE in the environment it writes, on the clock that the X
// server stamps its events with (CLOCK_MONOTONIC), when each tick of the step
// timer began and how long it took, and each stretch of more than 4 ms that
// the main thread spent awake outside a tick, so that step_timing.py can tell
// a step that the game made late from one that came late to the X server.
// Without it nothing watches the game.
// Ends when its window is closed or at SIGTERM.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QSlider>
#include <QTimer>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "application.h"
#include "boardview.h"
#include "controllers.h"
#include "game.h"
#include "mainwindow.h"
#include "soundplayer.h"
#include "virtualpad.h"

using namespace quillbar;

namespace {

constexpr int kLevel = 4;
constexpr int kSide = 25;  // cells across the board

// The d-pad's buttons in the pad's mapping.
enum Button { kNone = -1, kUp = 0, kRight = 1 };

quillbar::Direction directionOf(Button button) {
    return button == kUp ? quillbar::Direction::Up : quillbar::Direction::Right;
}

// Watches the board's repaints; at each step it decides the next move and
// holds the button for it down (and the other up), so that each turn is one
// press.
class Sweep : public QObject {
  public:
    Sweep(MainWindow& window, VirtualPad& pad) : window_(window), pad_(pad) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            afterRepaint();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // The move the snake made since the board was last drawn, from where its
    // head went (the board has no edges: rows count down, and wrap).
    enum class Move { None, Up, Right, Down, Left };
    static Move moveBetween(int fromX, int fromY, int toX, int toY) {
        if ((fromY - toY + kSide) % kSide == 1 && fromX == toX) {
            return Move::Up;
        }
        if ((toY - fromY + kSide) % kSide == 1 && fromX == toX) {
            return Move::Down;
        }
        if ((toX - fromX + kSide) % kSide == 1 && fromY == toY) {
            return Move::Right;
        }
        return fromY == toY ? Move::Left : Move::None;
    }

    void afterRepaint() {
        const quillbar::SnakeView snake = window_.game().snakeOne();
        if (snake.headX == lastX_ && snake.headY == lastY_) {
            return;  // not a step: the window was painted again
        }
        const Move move =
            lastX_ < 0 ? Move::None : moveBetween(lastX_, lastY_, snake.headX, snake.headY);
        lastX_ = snake.headX;
        lastY_ = snake.headY;
        if (snake.length > length_) {
            if (length_ > 0) {
                std::printf("ate: length %d\n", snake.length);  // and the game played eat.wav
                std::fflush(stdout);
            }
            length_ = snake.length;
        }
        // Moves 1 to 24 of a column go up; the 25th goes right, into the
        // next column, where the count starts again. A snake heading down
        // (as it may at the start, before the pad is read) turns right
        // first, as it may not turn straight back.
        switch (move) {
            case Move::Up:
                ++movesInColumn_;
                break;
            case Move::Right:
                movesInColumn_ = 0;
                break;
            case Move::None:
            case Move::Down:
            case Move::Left:
                break;
        }
        const Button wanted = move == Move::Down || movesInColumn_ == kSide - 1 ? kRight : kUp;
        // A press the game did not act on (one made before it had opened the
        // pad) is let go at this step and made again at the next: SDL tells
        // the game of a press only when it sees the button change.
        const bool obeyed =
            (held_ == kUp && move == Move::Up) || (held_ == kRight && move == Move::Right);
        if (wanted == held_ && obeyed) {
            return;
        }
        if (held_ != kNone) {
            pad_.release(directionOf(held_));
        }
        if (wanted == held_) {
            held_ = kNone;
        } else {
            pad_.press(directionOf(wanted));
            held_ = wanted;
        }
    }

    MainWindow& window_;
    VirtualPad& pad_;
    int lastX_ = -1;
    int lastY_ = -1;
    int length_ = 0;
    int movesInColumn_ = 0;
    Button held_ = kNone;
};

std::int64_t nowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

// Records, when STEP_TRACE names a file, each tick of the step timer (when
// it began, how long the game's handler took, its page faults and
// preemptions) and each stretch of more than kBusyMicroseconds that the main
// thread spent awake outside a tick. It only watches: the timer's event is
// stamped by an event filter on the timer before the game handles it, and
// its end by a slot connected after the game's own.
class StepTrace : public QObject {
  public:
    StepTrace(std::FILE* file, QTimer& timer) : file_(file) {
        timer.installEventFilter(this);
        connect(&timer, &QTimer::timeout, this, &StepTrace::tickEnded);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            if (awake_ == 0) {
                awake_ = nowMicroseconds();
            }
        });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            const std::int64_t now = nowMicroseconds();
            if (!tickSeen_ && awake_ != 0 && now - awake_ > kBusyMicroseconds) {
                std::fprintf(file_, "busy %lld %lld\n", static_cast<long long>(awake_),
                             static_cast<long long>(now - awake_));
                std::fflush(file_);
            }
            awake_ = 0;
            tickSeen_ = false;
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            getrusage(RUSAGE_THREAD, &before_);
            begin_ = nowMicroseconds();
            tickSeen_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void tickEnded() {
        const std::int64_t end = nowMicroseconds();
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        std::fprintf(file_, "tick %lld %lld %ld %ld\n", static_cast<long long>(begin_),
                     static_cast<long long>(end - begin_), after.ru_minflt - before_.ru_minflt,
                     after.ru_nivcsw - before_.ru_nivcsw);
        std::fflush(file_);
    }

    static constexpr std::int64_t kBusyMicroseconds = 4000;
    std::FILE* file_;
    rusage before_{};
    std::int64_t begin_ = 0;
    std::int64_t awake_ = 0;
    bool tickSeen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    configureApplication(app);
    // SDL's game controllers, started before the game starts its own hold
    // on them, so that the pad is plugged in from the first step on. SIGTERM
    // and SIGINT end the driver, as the game's do, not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0 || !addPadMapping()) {
        std::fprintf(stderr, "rhythm_driver: no virtual controller: %s\n", SDL_GetError());
        return 1;
    }
    VirtualPad pad;
    SoundPlayer sound;
    Controllers controllers;
    const std::unique_ptr<MainWindow> window = createMainWindow(sound, controllers);
    window->findChild<QSlider*>()->setValue(kLevel);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, &std::fclose);
    std::unique_ptr<StepTrace> trace;
    if (const char* path = std::getenv("STEP_TRACE"); path != nullptr && *path != '\0') {
        traceFile.reset(std::fopen(path, "w"));
        if (auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
            traceFile != nullptr && timer != nullptr) {
            trace = std::make_unique<StepTrace>(traceFile.get(), *timer);
        }
    }
    Sweep sweep(*window, pad);
    window->board()->installEventFilter(&sweep);
    QTimer::singleShot(500, window.get(), [&window] { window->ButtonBeginClick(); });
    const int status = QApplication::exec();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return status;
}
