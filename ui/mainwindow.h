// The main window: board, commands, statistics and the Help menu. It owns the
// game and carries out everything the game asks of the windows.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controllerinput.h"
#include "errorreport.h"
#include "game.h"
#include "presentation.h"
#include "random_source.h"
#include "soundoutput.h"

namespace Ui {
class MainWindow;
}

class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace quillbar {

class AboutWindow;
class BoardView;
class HighScoreWindow;
class InstructionsWindow;
class SpokenNotice;

// What the maker of the main window may vary. The program takes the defaults;
// tests give waits that return at once and a shorter scroll.
struct MainWindowOptions {
    // The fixed waits of a game over; empty: the thread sleeps that long.
    std::function<void(int milliseconds)> wait;
    // How long the About picture takes for its whole scroll.
    int aboutScrollDuration = 1000;  // milliseconds
};

class MainWindow : public QMainWindow, public quillbar::Presentation {
    Q_OBJECT
  public:
    // Plays its sounds on SOUND and reads CONTROLLERS, which it steers
    // through its key handler; both must outlive the window.
    MainWindow(SoundOutput& sound, ControllerInput& controllers,
               const MainWindowOptions& options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About, Instructions and New High Score windows. Each is made,
    // hidden, when it is first needed and kept from then on, so that its
    // state (the About picture's place, the score shown) lasts.
    AboutWindow* aboutWindow();
    InstructionsWindow* instructionsWindow();
    HighScoreWindow* highScoreWindow();

    quillbar::Game& game() { return game_; }
    ErrorReport& errorReport() { return errorReport_; }
    BoardView* board() const;

    // quillbar::Presentation
    void drawBoard() override;
    void showNumber(quillbar::StatField field, std::int32_t value) override;
    void setGameOverVisible(quillbar::GameOverOf whose, bool visible) override;
    void setTimerEnabled(bool enabled) override;
    quillbar::Opponent opponent() override;
    quillbar::Maze maze() override;
    void showHighScoreWindow(std::int32_t score) override;
    void processMessages() override;
    void wait(int milliseconds) override;
    void gameOverSequenceEnded() override;
    void playSound(quillbar::Sound sound) override;

  public slots:
    void FormShow();
    void FormPaint();
    // A key or a controller's direction: the turn it asks for, if any.
    void FormKeyDown(std::optional<quillbar::Turn> turn);
    void ButtonBeginClick();
    void ButtonPauseClick();
    void ButtonStepClick();
    void Timer1Timer();
    void ButtonUpClick();
    void ButtonRightClick();
    void ButtonDownClick();
    void ButtonLeftClick();
    void TrackBarLevelChange();
    void Directions1Click();
    void About1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The commands of the buttons, the track bar and the Help menu.
    void connectControls();
    void focusSink();
    // Notes a widget that the game changed: its window paints the change at
    // the next pass of the message pump.
    void changed(QWidget* widget);
    // Runs the event loop for about this long.
    static void keepRunningFor(qint64 milliseconds);

    // Who set a handler going: the player (a click, a key, a menu item) or
    // the clock and the window system (a tick, a repaint).
    enum class Origin { Player, Clock };

    // Tells a screen reader once per game-over sequence that a game-over
    // label has appeared, however often the label blinks: the label's text
    // is spoken wherever the focus is.
    void announceGameOver(quillbar::GameOverOf whose, QLabel* widget);
    // The controls that show the game's values: each "Game Over", and the
    // radio button of each opponent and maze.
    QLabel* gameOverLabel(quillbar::GameOverOf whose) const;
    QRadioButton* radioOf(quillbar::Opponent opponent) const;
    QRadioButton* radioOf(quillbar::Maze maze) const;
    // Every handler runs inside this guard: an escaping error is reported
    // instead of crossing the event loop. A failure that the player's own
    // command met is reported every time; one that the ticks or repaints keep
    // meeting is reported once, and they stay quiet until a drawing succeeds.
    template <typename Body>
    void guarded(Body&& body, Origin origin = Origin::Player) {
        try {
            body();
        } catch (const std::exception& error) {
            if (origin == Origin::Player || !failureReported_) {
                failureReported_ = true;
                errorReport_.report(QString::fromUtf8(error.what()));
            }
        }
    }

    std::unique_ptr<Ui::MainWindow> ui_;
    quillbar::MersenneRandom random_;
    quillbar::Game game_;
    ErrorReport errorReport_;
    QTimer* timer_;
    SoundOutput& sound_;
    // Read at every step, command and key; steer through FormKeyDown.
    ControllerInput& controllers_;
    QPointer<AboutWindow> about_;
    QPointer<InstructionsWindow> instructions_;
    QPointer<HighScoreWindow> highScore_;
    std::function<void(int)> waitFunction_;
    int aboutScrollDuration_;  // milliseconds
    std::vector<QPointer<QWidget>> windowsToPaint_;
    // Set when a failure has been reported; cleared by a drawing that works.
    bool failureReported_ = false;
    // Per game-over label: announced in the sequence that is blinking it.
    std::array<bool, 3> gameOverAnnounced_{};
    SpokenNotice* gameOverNotice_ = nullptr;  // a child, made at the first game over
};

}  // namespace quillbar
