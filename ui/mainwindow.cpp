#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "aboutwindow.h"
#include "answeringsleep.h"
#include "blackground.h"
#include "boardaccessibility.h"
#include "boardview.h"
#include "highscorewindow.h"
#include "insetsliderstyle.h"
#include "instructionswindow.h"
#include "keysonly.h"
#include "labeltext.h"
#include "mirroring.h"
#include "spokennotice.h"
#include "steeringkeys.h"
#include "ui_mainwindow.h"

namespace quillbar {

namespace {

constexpr int kStepInterval = 200;  // milliseconds
constexpr int kAboutScrollMoves = 230;

bool isArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

MainWindow::MainWindow(SoundOutput& sound, ControllerInput& controllers,
                       const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      game_(*this, random_),
      errorReport_(this),
      timer_(new QTimer(this)),
      sound_(sound),
      controllers_(controllers),
      waitFunction_(options.wait
                        ? options.wait
                        : [sleeper = new AnsweringSleep(this)](int ms) { sleeper->sleep(ms); }),
      aboutScrollDuration_(options.aboutScrollDuration) {
    controllers_.steer([this](quillbar::Turn turn) { FormKeyDown(turn); },
                       [this] { return ui_->RadioPlayer2->isChecked(); });
    ui_->setupUi(this);
    mirrorStoredLayout(ui_->clientWidget, {ui_->GroupBox4});  // the cross keeps left and right
    dressOnBlack(ui_->clientArea, {ui_->LabelGameOver, ui_->LabelGameOver2, ui_->LabelGameOver3},
                 {ui_->Panel1, ui_->Panel2, ui_->Panel3});
    connectControls();
    sizeLabelsToText(this);
    // Of each group of radio buttons only the selected one is a tab stop,
    // from the start; Qt keeps it so once a button of the group has had the
    // focus.
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        if (radio->autoExclusive() && !radio->isChecked()) {
            radio->setFocusPolicy(
                static_cast<Qt::FocusPolicy>(radio->focusPolicy() & ~Qt::TabFocus));
        }
    }
    // The focus sink takes the keys for the game, not text: it asks the
    // desktop for no input method and no on-screen keyboard.
    takeKeysOnly(ui_->EditLength);
    auto* sliderStyle = new InsetSliderStyle;
    sliderStyle->setParent(ui_->TrackBarLevel);
    ui_->TrackBarLevel->setStyle(sliderStyle);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kStepInterval);
    // Every step on its 200 ms: the default coarse timer may fire each tick
    // up to 5 % early or late. Each tick is due one interval after the one
    // before was due, not after it fired, so late ticks do not add up.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    ui_->PaintBox1->setPaintHandler([this] { FormPaint(); });
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    controllers_.steer({}, {});  // they outlive the window
}

// Each opens at its own stored place.
AboutWindow* MainWindow::aboutWindow() {
    if (about_ == nullptr) {
        about_ = new AboutWindow(this);
    }
    return about_;
}

InstructionsWindow* MainWindow::instructionsWindow() {
    if (instructions_ == nullptr) {
        instructions_ = new InstructionsWindow(this);
    }
    return instructions_;
}

HighScoreWindow* MainWindow::highScoreWindow() {
    if (highScore_ == nullptr) {
        highScore_ = new HighScoreWindow(this);
    }
    return highScore_;
}

BoardView* MainWindow::board() const {
    return ui_->PaintBox1;
}

// ---------------------------------------------------------------------------
// What the game asks of the window

void MainWindow::drawBoard() {
    ui_->PaintBox1->drawBoard(game_.board());
    failureReported_ = false;
    updateBoardDescription(*ui_->PaintBox1, game_);
}

void MainWindow::showNumber(StatField field, std::int32_t value) {
    QLineEdit* edit = nullptr;
    switch (field) {
        case StatField::TimeOne:
            edit = ui_->EditTime;
            break;
        case StatField::LengthOne:
            edit = ui_->EditLength1;
            break;
        case StatField::ScoreOne:
            edit = ui_->EditScore;
            break;
        case StatField::TimeTwo:
            edit = ui_->EditTime3;
            break;
        case StatField::LengthTwo:
            edit = ui_->EditLength2;
            break;
        case StatField::ScoreTwo:
            edit = ui_->EditScore2;
            break;
        case StatField::BestScore:
            edit = ui_->EditHighScore;
            break;
    }
    // The game shows every number at every step; only a field that shows
    // something else (another number, or a cursor the arrow keys moved
    // within the focused field) is set, laid out and painted again.
    const QString text = QString::number(value);
    if (edit->text() != text || edit->cursorPosition() != text.size() || edit->hasSelectedText()) {
        edit->setText(text);
        changed(edit);
    }
}

void MainWindow::setGameOverVisible(GameOverOf whose, bool visible) {
    QLabel* widget = gameOverLabel(whose);
    widget->setVisible(visible);
    changed(widget);
    if (visible) {
        announceGameOver(whose, widget);
    }
}

QLabel* MainWindow::gameOverLabel(GameOverOf whose) const {
    switch (whose) {
        case GameOverOf::PlayerOne:
            return ui_->LabelGameOver;
        case GameOverOf::PlayerTwo:
            return ui_->LabelGameOver2;
        case GameOverOf::Computer:
            return ui_->LabelGameOver3;
    }
    return ui_->LabelGameOver;
}

void MainWindow::setTimerEnabled(bool enabled) {
    // Switching on keeps the rhythm of a timer that already runs.
    if (enabled && !timer_->isActive()) {
        timer_->start();
    } else if (!enabled) {
        timer_->stop();
    }
}

Opponent MainWindow::opponent() {
    for (const Opponent opponent : quillbar::kOpponents) {
        if (radioOf(opponent)->isChecked()) {
            return opponent;
        }
    }
    return Opponent::None;
}

Maze MainWindow::maze() {
    for (const Maze maze : quillbar::kMazes) {
        if (radioOf(maze)->isChecked()) {
            return maze;
        }
    }
    return Maze::None;
}

QRadioButton* MainWindow::radioOf(Opponent opponent) const {
    switch (opponent) {
        case Opponent::None:
            return ui_->RadioPlayer1;
        case Opponent::SecondPlayer:
            return ui_->RadioPlayer2;
        case Opponent::StrongComputer:
            return ui_->RadioComputer;
        case Opponent::WeakComputer:
            return ui_->RadioComputer2;
    }
    return ui_->RadioPlayer1;
}

QRadioButton* MainWindow::radioOf(Maze maze) const {
    switch (maze) {
        case Maze::None:
            return ui_->RadioNoMaze;
        case Maze::Box:
            return ui_->RadioMaze1;
        case Maze::Tunnel:
            return ui_->RadioMaze2;
        case Maze::Blockade:
            return ui_->RadioMaze3;
        case Maze::Twisted:
            return ui_->RadioMaze4;
        case Maze::Spiral:
            return ui_->RadioMaze5;
    }
    return ui_->RadioNoMaze;
}

void MainWindow::showHighScoreWindow(std::int32_t score) {
    HighScoreWindow* window = highScoreWindow();
    window->show();
    window->setScore(score);
}

void MainWindow::processMessages() {
    QApplication::processEvents();
    // A window paints what changed at its next frame; the windows that the
    // game changed paint their changed parts now, so that a blink shows
    // before the next wait.
    const auto windows = std::exchange(windowsToPaint_, {});
    for (const QPointer<QWidget>& tracked : windows) {
        QWidget* const window = tracked.data();
        if (window != nullptr && window->isVisible()) {
            QEvent paintNow(QEvent::UpdateRequest);
            QApplication::sendEvent(window, &paintNow);
        }
    }
}

void MainWindow::changed(QWidget* widget) {
    QWidget* window = widget->window();
    if (std::find(windowsToPaint_.begin(), windowsToPaint_.end(), window) ==
        windowsToPaint_.end()) {
        windowsToPaint_.emplace_back(window);
    }
}

void MainWindow::wait(int milliseconds) {
    waitFunction_(milliseconds);
}

void MainWindow::gameOverSequenceEnded() {
    gameOverAnnounced_.fill(false);
    if (gameOverNotice_ != nullptr) {
        gameOverNotice_->withdraw();
    }
}

void MainWindow::playSound(quillbar::Sound sound) {
    sound_.play(sound);
}

// ---------------------------------------------------------------------------
// Handlers

void MainWindow::connectControls() {
    connect(ui_->ButtonBegin, &QPushButton::clicked, this, &MainWindow::ButtonBeginClick);
    connect(ui_->ButtonPause, &QPushButton::clicked, this, &MainWindow::ButtonPauseClick);
    connect(ui_->ButtonStep, &QPushButton::clicked, this, &MainWindow::ButtonStepClick);
    connect(ui_->ButtonUp, &QPushButton::clicked, this, &MainWindow::ButtonUpClick);
    connect(ui_->ButtonRight, &QPushButton::clicked, this, &MainWindow::ButtonRightClick);
    connect(ui_->ButtonDown, &QPushButton::clicked, this, &MainWindow::ButtonDownClick);
    connect(ui_->ButtonLeft, &QPushButton::clicked, this, &MainWindow::ButtonLeftClick);
    connect(ui_->TrackBarLevel, &QSlider::valueChanged, this, &MainWindow::TrackBarLevelChange);
    connect(ui_->Directions1, &QAction::triggered, this, &MainWindow::Directions1Click);
    connect(ui_->About1, &QAction::triggered, this, &MainWindow::About1Click);
}

void MainWindow::FormShow() {
    guarded([this] { game_.seedRandom(); });
}

void MainWindow::FormPaint() {
    guarded([this] { drawBoard(); }, Origin::Clock);
}

void MainWindow::FormKeyDown(std::optional<quillbar::Turn> turn) {
    guarded([this, turn] { game_.keyPressed(turn); });
}

void MainWindow::ButtonBeginClick() {
    guarded([this] {
        game_.startGame();
        ui_->LabelGameOver->hide();
        ui_->LabelGameOver2->hide();
        ui_->LabelGameOver3->hide();
        // Hidden, not closed: the About picture stays where it stands. A
        // window not made yet stays unmade.
        for (QWidget* window : {static_cast<QWidget*>(about_), static_cast<QWidget*>(instructions_),
                                static_cast<QWidget*>(highScore_)}) {
            if (window != nullptr) {
                window->hide();
            }
        }
        focusSink();
    });
}

void MainWindow::ButtonPauseClick() {
    guarded([this] {
        setTimerEnabled(!timer_->isActive());
        // In the layout's context: the class's own (tr) names its namespace too.
        ui_->ButtonPause->setText(timer_->isActive()
                                      ? QCoreApplication::translate("MainWindow", "Pause")
                                      : QCoreApplication::translate("MainWindow", "Resume"));
        focusSink();
    });
}

void MainWindow::ButtonStepClick() {
    guarded([this] {
        game_.gameStep();
        focusSink();
    });
}

void MainWindow::Timer1Timer() {
    guarded(
        [this] {
            controllers_.poll();
            game_.gameStep();
            processMessages();
            focusSink();
        },
        Origin::Clock);
}

void MainWindow::ButtonUpClick() {
    guarded([this] { game_.steer(quillbar::Snake::Two, quillbar::Direction::Up); });
}

void MainWindow::ButtonRightClick() {
    guarded([this] { game_.steer(quillbar::Snake::Two, quillbar::Direction::Right); });
}

void MainWindow::ButtonDownClick() {
    guarded([this] { game_.steer(quillbar::Snake::Two, quillbar::Direction::Down); });
}

void MainWindow::ButtonLeftClick() {
    guarded([this] { game_.steer(quillbar::Snake::Two, quillbar::Direction::Left); });
}

void MainWindow::TrackBarLevelChange() {
    guarded([this] {
        game_.changeLevel(ui_->TrackBarLevel->value());
        ui_->EditLevel->setText(QString::number(game_.level()));
    });
}

void MainWindow::Directions1Click() {
    guarded([this] { instructionsWindow()->show(); });
}

// Shows the About window and scrolls its snake up into view, one pixel per
// pass of the message pump, each move shown, the whole scroll spread over
// about a second; the game and every other handler go on meanwhile.
void MainWindow::About1Click() {
    guarded([this] {
        AboutWindow* about = aboutWindow();
        about->show();
        QPointer<QWidget> picture = about->imageSnake();
        QElapsedTimer clock;
        clock.start();
        for (int move = 1; move <= kAboutScrollMoves && picture != nullptr; ++move) {
            picture->move(picture->x(), picture->y() - 1);
            changed(picture);
            processMessages();
            const qint64 due = qint64{move} * aboutScrollDuration_ / kAboutScrollMoves;
            keepRunningFor(due - clock.elapsed());
        }
    });
}

void MainWindow::keepRunningFor(qint64 milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

// The commands and the tick end here: keys then go to the focus sink, where
// they do nothing visible. When another window of the game is active, the
// main window becomes active again.
void MainWindow::focusSink() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this &&
        (active == about_ || active == instructions_ || active == highScore_)) {
        activateWindow();
    }
    ui_->EditLength->setFocus(Qt::OtherFocusReason);
}

// One sequence shows its label ten times, with short gaps between; the
// label's text is announced at its first showing, and again only in a later
// sequence. The notice is made at the first game over, beside the labels.
void MainWindow::announceGameOver(GameOverOf whose, QLabel* widget) {
    bool& announced = gameOverAnnounced_[static_cast<std::size_t>(whose)];
    if (!announced) {
        announced = true;
        if (gameOverNotice_ == nullptr) {
            gameOverNotice_ = new SpokenNotice(widget->parentWidget());
        }
        gameOverNotice_->announce(widget->text());
    }
}

// ---------------------------------------------------------------------------
// Window events

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        // The player is at the game: the sound path gets ready before the
        // command that may need it. The first window shows without it.
        sound_.prepare();
        // Whatever the controllers did before this key or command comes first.
        controllers_.poll();
    }
    if (event->type() == QEvent::KeyPress && watched == ui_->clientArea &&
        isArrowKey(static_cast<QKeyEvent*>(event)->key())) {
        // The arrow keys steer. Passed on from the focused control, they
        // would also scroll a window made smaller than its contents; the
        // scroll bars and the wheel still scroll it.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // A key travels from the focused control up to its parents; take it
        // once, where it starts, and let it go on.
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        const bool firstReceiver = widget == focus || (focus == nullptr && widget == this);
        if (widget != nullptr && widget->window() == this && firstReceiver) {
            const auto* key = static_cast<QKeyEvent*>(event);
            FormKeyDown(turnOf(*key));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the game, also while another of its
    // windows is open; a handler that is pumping messages finishes first.
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

}  // namespace quillbar
