// The main window on the offscreen platform: commands, keys, level, Help
// menu, the board's pixels and the error report.
#include <qpa/qplatformbackingstore.h>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>
#include <iterator>

#include "aboutwindow.h"
#include "application.h"
#include "blackground.h"
#include "boardview.h"
#include "fakeservices.h"
#include "game_test_access.h"
#include "highscorewindow.h"
#include "instructionswindow.h"
#include "mainwindow.h"
#include "smallwindow.h"

using namespace quillbar;

using quillbar::Board;

namespace {

constexpr QRgb kSilver = qRgb(192, 192, 192) & 0xFFFFFF;
constexpr QRgb kGreen = qRgb(0, 128, 0) & 0xFFFFFF;
constexpr QRgb kNavy = qRgb(0, 0, 128) & 0xFFFFFF;
constexpr QRgb kOlive = qRgb(128, 128, 0) & 0xFFFFFF;
constexpr QRgb kBlack = qRgb(0, 0, 0) & 0xFFFFFF;
constexpr QRgb kWhite = qRgb(255, 255, 255) & 0xFFFFFF;

// Colours are compared without their alpha byte.

// What a test does to a field to put it in a look.
using FieldChange = std::function<void(QLineEdit*)>;

// A picture whose pixel (x, y) has red x * 5, green y * 5 and blue 77, so any
// pixel shown tells where in the picture it came from.
QImage gradientPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x * 5, y * 5, 77));
        }
    }
    return picture;
}

QRgb pixelAt(const QImage& image, int cellX, int cellY, int dx, int dy) {
    return image.pixel(cellX * BoardView::kCellSize + dx, cellY * BoardView::kCellSize + dy) &
           0xFFFFFF;
}

QString hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFF, 16);
}

// Calls back after each paint of a widget.
class PaintWatcher : public QObject {
  public:
    PaintWatcher(QWidget* widget, std::function<void()> painted)
        : widget_(widget), painted_(std::move(painted)) {
        widget_->installEventFilter(this);
    }
    ~PaintWatcher() override { widget_->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            painted_();
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void()> painted_;
};

QRect cellRect(int x, int y) {
    return {x * BoardView::kCellSize, y * BoardView::kCellSize, BoardView::kCellSize,
            BoardView::kCellSize};
}

// A cell painted the plain way: squares of colour, rounded snake cells (a
// 10 x 10 corner ellipse, no antialiasing) and the picture's tile.
void paintCell(QPainter& painter, quillbar::CellKind kind, const QRect& cell,
               const QImage& picture) {
    const auto colour = [&](QRgb rgb) { return QColor(rgb); };
    switch (kind) {
        case quillbar::CellKind::Empty:
            painter.fillRect(cell, colour(kSilver));
            break;
        case quillbar::CellKind::Maze:
            painter.fillRect(cell, colour(kNavy));
            break;
        case quillbar::CellKind::Food:
        case quillbar::CellKind::Poison:
            painter.drawImage(cell.topLeft(), picture);
            break;
        case quillbar::CellKind::SnakeOne:
        case quillbar::CellKind::SnakeTwo: {
            const QColor snake = colour(kind == quillbar::CellKind::SnakeOne ? kGreen : kOlive);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(snake);
            painter.setBrush(snake);
            painter.drawRoundedRect(cell.adjusted(0, 0, -1, -1), 5, 5, Qt::AbsoluteSize);
            painter.restore();
            break;
        }
        default:
            break;
    }
}

// The tiles as the board shows them, pixel for pixel: '#' takes the tile's
// colour, '.' keeps what the cell showed before. A snake's cell is a square
// with rounded corners, as Qt rasterises a 10 x 10 corner ellipse without
// smoothing: not quite symmetric, the bottom corners cut deeper than the top
// ones and the right column shorter than the left.
// clang-format off
constexpr const char* kRoundedTile[] = {
    "...################...",
    ".###################..",
    ".####################.",
    "#####################.",
    "#####################.",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "######################",
    "#####################.",
    "#####################.",
    ".###################..",
    "..#################...",
    ".....############.....",
};
// clang-format on
constexpr const char* kSquareTileRow = "######################";

// Calls back with each paint event of a widget.
class RegionWatcher : public QObject {
  public:
    RegionWatcher(QWidget* widget, std::function<void(QEvent*)> painted)
        : widget_(widget), painted_(std::move(painted)) {
        widget_->installEventFilter(this);
    }
    ~RegionWatcher() override { widget_->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            painted_(event);
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void(QEvent*)> painted_;
};

}  // namespace

Q_DECLARE_METATYPE(FieldChange)

class TestMainWindow : public QObject {
    Q_OBJECT

  private:
    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;
    QTemporaryDir mediaDir_;
    QString startDir_;

    MainWindow& main() { return *window_; }
    quillbar::GameState& state() { return quillbar::GameTestAccess(main().game()).state(); }
    template <typename T>
    T* control(const char* name) {
        auto* found = main().findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QString text(const char* edit) { return control<QLineEdit>(edit)->text(); }
    QTimer* stepTimer() { return control<QTimer>("Timer1"); }
    // A new main window, shown and active. Game overs never wait, and the
    // About picture scrolls at once unless a test asks for its real pace.
    void openMainWindow(
        int aboutScrollDuration = 0, std::function<void(int)> wait = [](int) {}) {
        window_.reset();
        sound_ = {};
        window_ =
            createMainWindow(sound_, controllers_,
                             {.wait = std::move(wait), .aboutScrollDuration = aboutScrollDuration});
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }
    void writePicture(const QString& name, const QImage& picture) {
        QVERIFY(picture.save(mediaDir_.filePath(name), "BMP"));
    }

  private slots:
    void initTestCase() {
        configureApplication(*qApp);
        startDir_ = QDir::currentPath();
        QVERIFY(mediaDir_.isValid());
        QVERIFY(QDir::setCurrent(mediaDir_.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir_); }

    void init() {
        writePicture("Rabbit.bmp", gradientPicture(22, 22));
        writePicture("Poison.bmp", gradientPicture(22, 22));
        openMainWindow();
    }

    void cleanup() {
        if (auto* box = main().errorReport().box()) {
            box->close();
        }
        window_.reset();
        QFile::remove(mediaDir_.filePath("Rabbit.bmp"));
        QFile::remove(mediaDir_.filePath("Poison.bmp"));
    }

    // --- start-up ----------------------------------------------------------

    // The sound path gets ready at the player's first key or click, not
    // before: the first window shows without it. The game's sounds go to it.
    void theSoundGetsReadyAtThePlayersFirstKeyOrClick_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("a key") << false;
        QTest::newRow("a click") << true;
    }
    void theSoundGetsReadyAtThePlayersFirstKeyOrClick() {
        QFETCH(bool, click);
        QCOMPARE(sound_.prepared, 0);
        if (click) {
            QTest::mouseClick(control<QRadioButton>("RadioPlayer2"), Qt::LeftButton);
        } else {
            QTest::keyClick(control<QLineEdit>("EditLength"), Qt::Key_F5);
        }
        QVERIFY(sound_.prepared > 0);
        QVERIFY(sound_.played.empty());
        main().playSound(quillbar::Sound::Ouch);
        QVERIFY(sound_.played == std::vector{quillbar::Sound::Ouch});
    }

    void startsWithTheInitialSettings() {
        QCOMPARE(main().objectName(), QStringLiteral("Form1"));
        QCOMPARE(main().windowTitle(), QStringLiteral("Quillbar By Venmaro"));
        QVERIFY(control<QRadioButton>("RadioPlayer1")->isChecked());
        QVERIFY(control<QRadioButton>("RadioNoMaze")->isChecked());
        QCOMPARE(control<QSlider>("TrackBarLevel")->value(), 5);
        QCOMPARE(text("EditLevel"), QStringLiteral("5"));
        QCOMPARE(text("EditHighScore"), QStringLiteral("0"));
        QVERIFY(!stepTimer()->isActive());
        QCOMPARE(stepTimer()->interval(), 200);
        // The other three windows are made when first needed, hidden.
        QVERIFY(main().findChildren<SmallWindow*>().isEmpty());
        QVERIFY(!main().aboutWindow()->isVisible());
        QVERIFY(!main().instructionsWindow()->isVisible());
        QVERIFY(!main().highScoreWindow()->isVisible());
        QCOMPARE(main().findChildren<SmallWindow*>().size(), 3);
        QCOMPARE(main().aboutWindow(), main().findChild<AboutWindow*>());  // made once
        // The empty board is one silver area; no picture is read for it.
        const QImage shown = main().board()->surface();
        QCOMPARE(hex(shown.pixel(0, 0)), hex(kSilver));
        QCOMPARE(hex(shown.pixel(549, 549)), hex(kSilver));
    }

    // --- commands ----------------------------------------------------------

    void startHidesOnlyTheWindowsAlreadyMade() {
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QVERIFY(main().findChildren<SmallWindow*>().isEmpty());
        main().findChild<QAction*>(QStringLiteral("Directions1"))->trigger();
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        const QList<SmallWindow*> made = main().findChildren<SmallWindow*>();
        QCOMPARE(made.size(), 1);
        QVERIFY(qobject_cast<InstructionsWindow*>(made.front()) != nullptr);
        QVERIFY(!made.front()->isVisible());
    }

    void startSetsUpTheGameAndFocusesTheSink() {
        main().aboutWindow()->show();
        main().instructionsWindow()->show();
        main().highScoreWindow()->show();
        // Every "Game Over" of the last game still shows; Start hides them
        // itself, not the first step, which a paused game never takes.
        for (const char* label : {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"}) {
            control<QLabel>(label)->show();
        }
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QCOMPARE(state().timeOne, 0);  // no step yet

        QVERIFY(stepTimer()->isActive());
        for (int x = 11; x <= 15; ++x) {
            QCOMPARE(state().board[static_cast<std::size_t>(x)][5], quillbar::CellKind::SnakeOne);
        }
        for (const char* label : {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"}) {
            QVERIFY2(!control<QLabel>(label)->isVisible(), label);
        }
        QVERIFY(!main().aboutWindow()->isVisible());
        QVERIFY(!main().instructionsWindow()->isVisible());
        QVERIFY(!main().highScoreWindow()->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("EditLength"));
        QCOMPARE(control<QLineEdit>("EditLength")->width(), 0);
    }

    // The sink takes keys, not text: asked by the desktop's input method
    // whether it takes text, it says no, and it answers the other questions
    // as a text field does; the keys it takes still steer.
    void sinkAsksForNoInputMethodAndSteers() {
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        auto* sink = control<QLineEdit>("EditLength");
        QCOMPARE(QGuiApplication::focusObject(), sink);
        QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
        QApplication::sendEvent(QGuiApplication::focusObject(), &query);
        QVERIFY(!query.value(Qt::ImEnabled).toBool());
        QVERIFY(query.value(Qt::ImHints).isValid());
        QInputMethodQueryEvent alone(Qt::ImEnabled);
        QApplication::sendEvent(sink, &alone);
        QVERIFY(!alone.value(Qt::ImEnabled).toBool());
        QTest::keyClick(sink, Qt::Key_Up);
        QCOMPARE(state().snakeOne.direction, quillbar::Direction::Up);
    }

    void pauseCaptionNamesTheNextClick() {
        auto* pause = control<QPushButton>("ButtonPause");
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        QVERIFY(!stepTimer()->isActive());
        // Start while paused runs the game and leaves the caption alone.
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QVERIFY(stepTimer()->isActive());
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(!stepTimer()->isActive());
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(stepTimer()->isActive());
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("EditLength"));
    }

    void stepBeforeTheFirstStartEndsTheFirstSnake() {
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QCOMPARE(text("EditTime"), QStringLiteral("1"));
        QCOMPARE(text("EditLength1"), QStringLiteral("0"));
        QCOMPARE(text("EditScore"), QStringLiteral("-25"));
        QVERIFY(control<QLabel>("LabelGameOver")->isVisible());
        QVERIFY(!stepTimer()->isActive());
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("EditLength"));
    }

    // The Game Over label blinks while the game waits, so each blink must be
    // on the screen before the wait that follows it: at every wait the
    // screen shows the label's place as a whole paint of the window shows it.
    void gameOverBlinksShowOnTheScreenDuringTheWaits() {
        int waits = 0;
        int shownLabel = 0;
        QStringList wrong;
        openMainWindow(0, [this, &waits, &shownLabel, &wrong](int) {
            ++waits;
            auto* label = control<QLabel>("LabelGameOver");
            const QRect place(label->mapTo(&main(), QPoint(0, 0)), label->size());
            const QImage shown = main().backingStore()->handle()->toImage().copy(place);
            const QImage whole = main().grab(place).toImage().convertToFormat(shown.format());
            shownLabel += label->isVisible() ? 1 : 0;
            if (shown != whole) {
                wrong << QStringLiteral("wait %1 (label %2)")
                             .arg(waits)
                             .arg(label->isVisible() ? "shown" : "hidden");
            }
        });
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QVERIFY(shownLabel > 0 && shownLabel < waits);  // seen both ways
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    void stepDuringAGameKeepsTheTimerRunning() {
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QCOMPARE(text("EditTime"), QStringLiteral("1"));
        QCOMPARE(state().timeOne, 1);
        QVERIFY(stepTimer()->isActive());
    }

    // A paint of that part of the window, each field's frame drawn directly
    // rather than copied from the pictures its style keeps.
    QImage wholePaint(const QRect& part) {
        std::vector<FieldOnBlackStyle*> styles;
        for (const QLineEdit* field : main().findChildren<QLineEdit*>()) {
            if (auto* style = qobject_cast<FieldOnBlackStyle*>(field->style())) {
                styles.push_back(style);
                style->setDrawingDirectly(true);
            }
        }
        QImage whole = main().grab(part).toImage();
        for (FieldOnBlackStyle* style : styles) {
            style->setDrawingDirectly(false);
        }
        return whole;
    }

    // Where a field and its surroundings on the screen differ from what a
    // whole paint of that part of the window shows: the first such field's
    // name, or nothing. The steering keys' sink shows nothing.
    QString fieldUnlikeAWholePaint(const QImage& shown) {
        for (const QLineEdit* field : main().findChildren<QLineEdit*>()) {
            if (field->size().isEmpty()) {
                continue;
            }
            const QRect around =
                QRect(field->mapTo(&main(), QPoint(0, 0)), field->size()).adjusted(-3, -3, 3, 3);
            const QImage whole = wholePaint(around).convertToFormat(shown.format());
            if (shown.copy(around) != whole) {
                return field->objectName();
            }
        }
        return {};
    }

    QImage shownOnTheScreen() {
        QCoreApplication::processEvents();
        QBackingStore* screen = main().backingStore();
        return screen->handle()->toImage().copy();
    }

    // Steps repaint only what they change: the board's cells and the fields
    // whose numbers changed. What the window then shows on the screen is
    // what painting it whole shows, pixel for pixel: the board as its
    // surface holds it, each field and its surroundings as a paint of that
    // part of the window shows them.
    void stepsShowWhatAWholePaintShows() {
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QBackingStore* screen = main().backingStore();
        QVERIFY(screen != nullptr && screen->handle() != nullptr);
        BoardView* view = main().board();
        const QRect board(view->mapTo(&main(), QPoint(0, 0)), view->size());
        for (const QLineEdit* field : main().findChildren<QLineEdit*>()) {
            // A paint of the board would clear round a field.
            const QRect around =
                QRect(field->mapTo(&main(), QPoint(0, 0)), field->size()).adjusted(-3, -3, 3, 3);
            QVERIFY(field->size().isEmpty() || !around.intersects(board));
        }
        for (int step = 0; step < 12; ++step) {
            QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
            const QImage shown = shownOnTheScreen();
            QVERIFY(shown.rect().contains(board));
            QVERIFY2(shown.copy(board) ==
                         view->surface().copy(view->rect()).convertToFormat(shown.format()),
                     qPrintable(QStringLiteral("the board after step %1").arg(step + 1)));
            const QString unlike = fieldUnlikeAWholePaint(shown);
            QVERIFY2(unlike.isEmpty(),
                     qPrintable(QStringLiteral("%1 after step %2").arg(unlike).arg(step + 1)));
        }
    }

    // A field draws its frame from a picture of it made at its first paint
    // in that look; every look shows what a whole paint shows, on its own
    // and when its number changes at a step (after which the steering keys'
    // sink has the focus again).
    void fieldsInEveryLookShowWhatAWholePaintShows_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<FieldChange>("change");
        QTest::addColumn<bool>("focused");
        QTest::newRow("focused") << "EditTime" << FieldChange([](QLineEdit* edit) {
            edit->setFocus(Qt::MouseFocusReason);
        }) << true;
        QTest::newRow("focused, the cursor moved in")
            << "EditLength1" << FieldChange([](QLineEdit* edit) {
                   edit->setFocus(Qt::MouseFocusReason);
                   edit->setText(QStringLiteral("1234"));
                   edit->setCursorPosition(1);
               })
            << true;
        QTest::newRow("focused, all selected") << "EditScore" << FieldChange([](QLineEdit* edit) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
        }) << true;
        QTest::newRow("selected, not focused")
            << "EditHighScore" << FieldChange([](QLineEdit* edit) {
                   edit->setText(QStringLiteral("987"));
                   edit->setSelection(1, 2);
               })
            << false;
        QTest::newRow("disabled") << "EditTime"
                                  << FieldChange([](QLineEdit* edit) { edit->setEnabled(false); })
                                  << false;
        QTest::newRow("read only, focused") << "EditScore" << FieldChange([](QLineEdit* edit) {
            edit->setReadOnly(true);
            edit->setFocus(Qt::MouseFocusReason);
        }) << true;
        QTest::newRow("right to left") << "EditLength1" << FieldChange([](QLineEdit* edit) {
            edit->setLayoutDirection(Qt::RightToLeft);
            edit->setText(QStringLiteral("42"));
        }) << false;
        QTest::newRow("a Khmer font") << "EditTime" << FieldChange([](QLineEdit* edit) {
            edit->setFont(QFont(QStringLiteral("Noto Sans Khmer UI")));
            edit->setText(QStringLiteral("1\u17E2"));  // a Khmer digit two
        }) << false;
        QTest::newRow("another palette") << "EditHighScore" << FieldChange([](QLineEdit* edit) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, QColor(255, 255, 224));
            palette.setColor(QPalette::Window, QColor(40, 90, 160));
            edit->setPalette(palette);
        }) << false;
        QTest::newRow("the window inactive") << "EditTime" << FieldChange([](QLineEdit* edit) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Inactive, QPalette::Base, QColor(224, 224, 224));
            edit->setPalette(palette);
            QCoreApplication::processEvents();  // painted active first
            QApplication::setActiveWindow(nullptr);
        }) << false;
    }
    void fieldsInEveryLookShowWhatAWholePaintShows() {
        QFETCH(QString, field);
        QFETCH(FieldChange, change);
        QFETCH(bool, focused);
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);  // the cursor shows steadily, not blinking
        const auto restore = qScopeGuard([&] { hints->setCursorFlashTime(flashTime); });
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        auto* edit = control<QLineEdit>(field.toLatin1().constData());
        const auto* style = qobject_cast<FieldOnBlackStyle*>(edit->style());
        QVERIFY(style != nullptr);
        // Drawn by the application's own style, under the proxy round it.
        const auto* application = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(application != nullptr);
        QCOMPARE(style->baseStyle()->metaObject()->className(),
                 application->baseStyle()->metaObject()->className());
        QVERIFY(fieldUnlikeAWholePaint(shownOnTheScreen()).isEmpty());
        QVERIFY(style->picturesKept() > 0);  // the screen shows copies
        change(edit);
        QCOMPARE(edit->hasFocus(), focused);
        QVERIFY(fieldUnlikeAWholePaint(shownOnTheScreen()).isEmpty());
        for (int step = 0; step < 3; ++step) {
            QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
            const QString unlike = fieldUnlikeAWholePaint(shownOnTheScreen());
            QVERIFY2(unlike.isEmpty(),
                     qPrintable(QStringLiteral("%1 after step %2").arg(unlike).arg(step + 1)));
            change(edit);  // once more in the look, with the number the step wrote
            QVERIFY(fieldUnlikeAWholePaint(shownOnTheScreen()).isEmpty());
        }
    }

    void player2ButtonsSteerTheSecondSnake_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("direction");
        QTest::newRow("up") << "ButtonUp" << static_cast<int>(quillbar::Direction::Up);
        QTest::newRow("right") << "ButtonRight" << static_cast<int>(quillbar::Direction::Right);
        QTest::newRow("down") << "ButtonDown" << static_cast<int>(quillbar::Direction::Down);
        QTest::newRow("left") << "ButtonLeft" << static_cast<int>(quillbar::Direction::Left);
    }

    void player2ButtonsSteerTheSecondSnake() {
        QFETCH(QString, button);
        QFETCH(int, direction);
        const auto heading = static_cast<quillbar::Direction>(direction);
        state().snakeTwo.direction = quillbar::opposite(heading);
        auto* pushButton = main().findChild<QPushButton*>(button);
        QVERIFY(pushButton != nullptr);
        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(state().snakeTwo.direction, heading);
        QCOMPARE(text("EditLength2"), QString());  // a button writes no field
    }

    // --- keys --------------------------------------------------------------

    // Which key steers which snake, and that every key rewrites both
    // lengths: the key table in test_steering_keys.cpp.

    void keysReachTheWindowWhateverHasTheFocus() {
        // A button, a radio button or the track bar would take the arrows
        // for themselves; the window sees them first, once.
        for (const char* name : {"ButtonBegin", "RadioPlayer1", "TrackBarLevel"}) {
            auto* widget = main().findChild<QWidget*>(QString::fromLatin1(name));
            widget->setFocus();
            state().snakeOne.direction = quillbar::Direction::Right;
            QTest::keyClick(widget, Qt::Key_Left);
            QCOMPARE(state().snakeOne.direction, quillbar::Direction::Left);
        }
    }

    void keysInAnotherWindowDoNotSteer() {
        main().instructionsWindow()->show();
        state().snakeOne.direction = quillbar::Direction::Right;
        QTest::keyClick(main().instructionsWindow(), Qt::Key_Left);
        QCOMPARE(state().snakeOne.direction, quillbar::Direction::Right);
    }

    // --- level -------------------------------------------------------------

    void levelSetsFoodPoisonAndScore_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("food");
        QTest::addColumn<int>("poison");
        const int food[] = {5, 4, 3, 2, 1, 1, 1, 1, 1, 1};
        for (int level = 1; level <= 10; ++level) {
            QTest::addRow("level %d", level) << level << food[level - 1] << level - 4;
        }
    }

    void levelSetsFoodPoisonAndScore() {
        QFETCH(int, level);
        QFETCH(int, food);
        QFETCH(int, poison);
        auto* slider = control<QSlider>("TrackBarLevel");
        slider->setValue(level == 1 ? 2 : 1);  // make sure the value changes
        slider->setValue(level);
        QCOMPARE(state().level, level);
        QCOMPARE(state().foodPerPlacement, food);
        QCOMPARE(state().poisonPerPlacement, poison);
        QCOMPARE(text("EditLevel"), QString::number(level));
    }

    void trackBarKeysUseSteps() {
        auto* slider = control<QSlider>("TrackBarLevel");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 2);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->tickInterval(), 1);
    }

    // --- Help menu and the secondary windows ------------------------------

    void helpItemsShowTheirWindows() {
        main().findChild<QAction*>(QStringLiteral("Directions1"))->trigger();
        auto* instructions = main().findChild<InstructionsWindow*>();
        QVERIFY(instructions != nullptr);
        QVERIFY(instructions->isVisible());
        QCOMPARE(main().findChild<AboutWindow*>(), nullptr);
        main().findChild<QAction*>(QStringLiteral("About1"))->trigger();
        auto* about = main().findChild<AboutWindow*>();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QCOMPARE(about->imageSnake()->pos(), QPoint(1, 25));
        // Made once: the items show the same windows again.
        main().findChild<QAction*>(QStringLiteral("Directions1"))->trigger();
        main().findChild<QAction*>(QStringLiteral("About1"))->trigger();
        QCOMPARE(main().findChildren<SmallWindow*>().size(), 2);
        QCOMPARE(about->imageSnake()->pos(), QPoint(1, -205));
    }

    void aboutScrollsFromWhereThePictureStands() {
        auto* about = main().findChild<QAction*>(QStringLiteral("About1"));
        QWidget* picture = main().aboutWindow()->imageSnake();
        about->trigger();  // first run: 255 -> 25
        QCOMPARE(picture->y(), 25);
        about->trigger();  // no close between: 25 -> -205
        QCOMPARE(picture->y(), -205);
        main().aboutWindow()->close();
        QCOMPARE(picture->pos(), QPoint(1, 319));
        about->trigger();  // after a close: 319 -> 89
        QCOMPARE(picture->y(), 89);
        // Start hides the window without the close handler: no reset.
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QVERIFY(!main().aboutWindow()->isVisible());
        QCOMPARE(picture->y(), 89);
    }

    void aboutInsideARunningAboutEnds460PixelsHigher() {
        auto* about = main().findChild<QAction*>(QStringLiteral("About1"));
        QWidget* picture = main().aboutWindow()->imageSnake();
        int moves = 0;
        bool nested = false;
        // Choose About again from inside the first run's message pump.
        QTimer trigger;
        connect(&trigger, &QTimer::timeout, this, [&] {
            if (!nested && ++moves == 3) {
                nested = true;
                about->trigger();
            }
        });
        trigger.start(0);
        about->trigger();
        trigger.stop();
        QVERIFY(nested);
        QCOMPARE(picture->y(), 255 - 460);
    }

    void newBestScoreShowsInTheHighScoreWindow() {
        state().scoreOne = 10;
        QCOMPARE(main().findChild<HighScoreWindow*>(), nullptr);
        quillbar::GameTestAccess(main().game()).gameOverOne();
        QVERIFY(main().findChild<HighScoreWindow*>() != nullptr);
        QVERIFY(main().highScoreWindow()->isVisible());
        QCOMPARE(text("EditHighScore"), QStringLiteral("10"));
        auto* score = main().highScoreWindow()->findChild<QLabel*>(QStringLiteral("LabelScore"));
        QVERIFY(score != nullptr);
        QCOMPARE(score->text(), QStringLiteral("10"));
        QVERIFY(control<QLabel>("LabelGameOver")->isVisible());
        // Already open: only the number changes.
        const QPoint place = main().highScoreWindow()->pos();
        state().scoreOne = 25;
        quillbar::GameTestAccess(main().game()).gameOverOne();
        QCOMPARE(score->text(), QStringLiteral("25"));
        QCOMPARE(main().highScoreWindow()->pos(), place);
    }

    // --- board pixels ------------------------------------------------------

    void boardDrawsEveryKindInItsLook() {
        Board board{};
        board[0][0] = quillbar::CellKind::Empty;
        board[1][0] = quillbar::CellKind::SnakeOne;
        board[2][0] = quillbar::CellKind::Food;
        board[3][0] = quillbar::CellKind::Poison;
        board[4][0] = quillbar::CellKind::Maze;
        board[5][0] = quillbar::CellKind::SnakeTwo;
        BoardView* view = main().board();
        view->drawBoard(board);
        const QImage shown = view->surface();
        QCOMPARE(hex(pixelAt(shown, 0, 0, 11, 11)), hex(kSilver));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 11, 11)), hex(kGreen));
        QCOMPARE(hex(pixelAt(shown, 2, 0, 3, 4)), hex(qRgb(15, 20, 77)));
        QCOMPARE(hex(pixelAt(shown, 3, 0, 21, 21)), hex(qRgb(105, 105, 77)));
        QCOMPARE(hex(pixelAt(shown, 4, 0, 0, 0)), hex(kNavy));
        QCOMPARE(hex(pixelAt(shown, 4, 0, 21, 21)), hex(kNavy));
        QCOMPARE(hex(pixelAt(shown, 5, 0, 11, 11)), hex(kOlive));
        // The edges of a rounded cell are its colour too.
        QCOMPARE(hex(pixelAt(shown, 1, 0, 11, 0)), hex(kGreen));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 0, 11)), hex(kGreen));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 21, 11)), hex(kGreen));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 11, 21)), hex(kGreen));
        // Only the listed colours and picture pixels: no blended edge.
        for (int x = 0; x < 6 * BoardView::kCellSize; ++x) {
            for (int y = 0; y < BoardView::kCellSize; ++y) {
                const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
                const bool picture = x >= 44 && x < 88;
                QVERIFY2(
                    picture || pixel == kSilver || pixel == kGreen || pixel == kNavy ||
                        pixel == kOlive,
                    qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(hex(pixel))));
            }
        }
    }

    void eachTileShowsItsReferencePixelForPixel_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<bool>("rounded");
        QTest::newRow("empty") << static_cast<int>(quillbar::CellKind::Empty) << kSilver << false;
        QTest::newRow("first snake")
            << static_cast<int>(quillbar::CellKind::SnakeOne) << kGreen << true;
        QTest::newRow("wall") << static_cast<int>(quillbar::CellKind::Maze) << kNavy << false;
        QTest::newRow("second snake")
            << static_cast<int>(quillbar::CellKind::SnakeTwo) << kOlive << true;
    }

    // Drawn over a board of pictures, in the top left cell, one inside and
    // the bottom right one.
    void eachTileShowsItsReferencePixelForPixel() {
        QFETCH(int, kind);
        QFETCH(QRgb, colour);
        QFETCH(bool, rounded);
        constexpr int kSize = BoardView::kCellSize;
        static_assert(std::size(kRoundedTile) == kSize);
        const QImage picture = gradientPicture(kSize, kSize);
        Board board{};
        for (auto& column : board) {
            column.fill(quillbar::CellKind::Food);
        }
        BoardView* view = main().board();
        view->drawBoard(board);
        const QPoint cells[] = {{0, 0}, {7, 3}, {24, 24}};
        for (const QPoint& cell : cells) {
            board[static_cast<std::size_t>(cell.x())][static_cast<std::size_t>(cell.y())] =
                static_cast<quillbar::CellKind>(kind);
        }
        view->drawBoard(board);
        const QImage shown = view->surface();
        for (const QPoint& cell : cells) {
            for (int y = 0; y < kSize; ++y) {
                const char* row = rounded ? kRoundedTile[y] : kSquareTileRow;
                QCOMPARE(int(std::strlen(row)), kSize);
                for (int x = 0; x < kSize; ++x) {
                    const QRgb expected = row[x] == '#' ? colour : picture.pixel(x, y) & 0xFFFFFF;
                    const QRgb pixel = pixelAt(shown, cell.x(), cell.y(), x, y);
                    QVERIFY2(pixel == expected,
                             qPrintable(QStringLiteral("cell %1,%2 pixel %3,%4 is %5, not %6")
                                            .arg(cell.x())
                                            .arg(cell.y())
                                            .arg(x)
                                            .arg(y)
                                            .arg(hex(pixel), hex(expected))));
                }
            }
        }
    }

    void roundedCornersKeepWhatTheCellShowedBefore() {
        BoardView* view = main().board();
        Board board{};
        board[0][0] = quillbar::CellKind::Food;
        view->drawBoard(board);  // silver everywhere, the picture at (0, 0)
        board[0][0] = quillbar::CellKind::SnakeOne;
        board[1][0] = quillbar::CellKind::SnakeTwo;
        view->drawBoard(board);
        QImage shown = view->surface();
        QCOMPARE(hex(pixelAt(shown, 0, 0, 0, 0)), hex(qRgb(0, 0, 77)));  // picture pixel
        QCOMPARE(hex(pixelAt(shown, 0, 0, 21, 21)), hex(qRgb(105, 105, 77)));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 0, 0)), hex(kSilver));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 21, 0)), hex(kSilver));

        // A repaint asked for by the window system clears to black first.
        state().board = board;
        view->repaint();
        shown = view->surface();
        QCOMPARE(hex(pixelAt(shown, 0, 0, 0, 0)), hex(kBlack));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 21, 21)), hex(kBlack));
        QCOMPARE(hex(pixelAt(shown, 1, 0, 11, 11)), hex(kOlive));
        QCOMPARE(hex(pixelAt(shown, 2, 0, 0, 0)), hex(kSilver));
        // The strips right of and below the board show the window's black.
        QCOMPARE(hex(shown.pixel(551, 10)), hex(kBlack));
        QCOMPARE(hex(shown.pixel(10, 560)), hex(kBlack));
    }

    void picturesShowTheirTopLeftCell_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("40 x 40, last shown pixel") << 40 << QPoint(21, 21) << qRgb(105, 105, 77);
        QTest::newRow("40 x 40, first pixel") << 40 << QPoint(0, 0) << qRgb(0, 0, 77);
        QTest::newRow("16 x 16, inside") << 16 << QPoint(15, 15) << qRgb(75, 75, 77);
        QTest::newRow("16 x 16, white strip right") << 16 << QPoint(16, 3) << kWhite;
        QTest::newRow("16 x 16, white strip below") << 16 << QPoint(3, 21) << kWhite;
    }

    void picturesShowTheirTopLeftCell() {
        QFETCH(int, size);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, expected);
        writePicture("Rabbit.bmp", gradientPicture(size, size));
        Board board{};
        board[3][2] = quillbar::CellKind::Food;
        main().board()->drawBoard(board);
        const QImage shown = main().board()->surface();
        QCOMPARE(hex(pixelAt(shown, 3, 2, probe.x(), probe.y())), hex(expected));
    }

    void brokenPictureStopsTheDrawingAtItsCell_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Cannot open file Rabbit.bmp";
        QTest::newRow("not a bitmap")
            << QByteArray("this is no picture") << "Bitmap image is not valid";
    }

    void brokenPictureStopsTheDrawingAtItsCell() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFile::remove(mediaDir_.filePath("Rabbit.bmp"));
        if (!content.isEmpty()) {
            QFile file(mediaDir_.filePath("Rabbit.bmp"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        BoardView* view = main().board();
        view->drawBoard(Board{});  // all silver
        Board board{};
        for (auto& column : board) {
            column.fill(quillbar::CellKind::Maze);
        }
        board[3][7] = quillbar::CellKind::Food;  // the first food cell in column order
        board[9][1] = quillbar::CellKind::Food;
        try {
            view->drawBoard(board);
            QFAIL("the drawing should fail");
        } catch (const PictureError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        const QImage shown = view->surface();
        QCOMPARE(hex(pixelAt(shown, 2, 24, 5, 5)), hex(kNavy));   // drawn before
        QCOMPARE(hex(pixelAt(shown, 3, 6, 5, 5)), hex(kNavy));    // just before
        QCOMPARE(hex(pixelAt(shown, 3, 7, 5, 5)), hex(kSilver));  // the failing cell
        QCOMPARE(hex(pixelAt(shown, 3, 8, 5, 5)), hex(kSilver));  // not reached
        QCOMPARE(hex(pixelAt(shown, 24, 0, 5, 5)), hex(kSilver));
    }

    // A step shows only the cells it changed: what the view paints, and what
    // goes on to the screen, is those cells and nothing else.
    void aDrawingPaintsOnlyTheCellsThatFieldChange() {
        BoardView* view = main().board();
        QRegion painted;
        const auto watch = [&](QEvent* event) {
            painted += static_cast<QPaintEvent*>(event)->region();
        };
        RegionWatcher watcher(view, watch);
        Board board{};
        board[5][5] = quillbar::CellKind::SnakeOne;
        board[9][3] = quillbar::CellKind::Food;
        view->drawBoard(board);
        painted = {};
        board[5][6] = quillbar::CellKind::SnakeOne;  // the head moves on
        board[5][5] = quillbar::CellKind::Empty;     // the tail leaves
        board[24][24] = quillbar::CellKind::Poison;  // a skull is placed
        view->drawBoard(board);
        QCOMPARE(painted, QRegion(cellRect(5, 6)) + cellRect(5, 5) + cellRect(24, 24));
        painted = {};
        view->drawBoard(board);
        QVERIFY2(painted.isEmpty(), "a board that did not change paints nothing");
    }

    // A rabbit that stays where it is shows a picture replaced on disk from
    // the next drawing on, and every cell of its kind shows it.
    void aPictureReplacedOnDiskShowsAtTheNextDrawing() {
        BoardView* view = main().board();
        Board board{};
        board[2][3] = quillbar::CellKind::Food;
        board[20][1] = quillbar::CellKind::Food;
        view->drawBoard(board);
        QCOMPARE(hex(pixelAt(view->surface(), 2, 3, 4, 1)), hex(qRgb(20, 5, 77)));
        QImage replaced(22, 22, QImage::Format_RGB32);
        replaced.fill(qRgb(200, 10, 10));
        writePicture("Rabbit.bmp", replaced);
        view->drawBoard(board);
        QCOMPARE(hex(pixelAt(view->surface(), 2, 3, 4, 1)), hex(qRgb(200, 10, 10)));
        QCOMPARE(hex(pixelAt(view->surface(), 20, 1, 4, 1)), hex(qRgb(200, 10, 10)));
        writePicture("Rabbit.bmp", gradientPicture(22, 22));  // and back again
        view->drawBoard(board);
        QCOMPARE(hex(pixelAt(view->surface(), 20, 1, 4, 1)), hex(qRgb(20, 5, 77)));
    }

    // Painting only the changed cells shows exactly what painting all 625
    // cells at every drawing shows, rounded corners over earlier looks and
    // the window system's repaints (to black, then the board, in its area)
    // included: a game's worth of drawings against that plain way.
    void drawingTheChangesShowsWhatDrawingEveryCellWould() {
        BoardView* view = main().board();
        view->setPaintHandler({});                 // the system repaint below draws itself
        QImage expected = view->surface().copy();  // what the window showed at first
        const QImage picture = gradientPicture(22, 22);
        const auto paintAll = [&](const Board& board, const QRegion& clip) {
            QPainter painter(&expected);
            if (!clip.isEmpty()) {
                painter.setClipRegion(clip);
            }
            for (int x = 0; x < quillbar::kBoardSize; ++x) {
                for (int y = 0; y < quillbar::kBoardSize; ++y) {
                    paintCell(painter,
                              board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                              cellRect(x, y), picture);
                }
            }
        };
        QRandomGenerator random(20261218);
        Board board{};
        for (int drawing = 0; drawing < 300; ++drawing) {
            // A few cells change at each step, as a game changes them.
            const int changes = random.bounded(1, 6);
            for (int i = 0; i < changes; ++i) {
                const auto x = static_cast<std::size_t>(random.bounded(25));
                const auto y = static_cast<std::size_t>(random.bounded(25));
                board[x][y] = static_cast<quillbar::CellKind>(random.bounded(6));
            }
            if (drawing % 50 == 49) {
                // The window system lost part of the view: clear, then draw.
                // The area cuts through a cell that changed since the last
                // drawing, which shows its new look only inside the area.
                const int x = random.bounded(20);
                const int y = random.bounded(20);
                auto& cut = board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                cut = static_cast<quillbar::CellKind>((static_cast<int>(cut) + 1) % 6);
                const QRect lost(x * BoardView::kCellSize + 11, y * BoardView::kCellSize + 11,
                                 random.bounded(1, 120), random.bounded(1, 120));
                {
                    QPainter clearer(&expected);
                    clearer.fillRect(lost, QColor(kBlack));
                }
                paintAll(board, lost);
                view->setPaintHandler([&] { view->drawBoard(board); });
                view->repaint(lost);
                view->setPaintHandler({});
            } else {
                paintAll(board, {});
                view->drawBoard(board);
            }
            QVERIFY2(view->surface() == expected,
                     qPrintable(QStringLiteral("differs after drawing %1").arg(drawing)));
        }
    }

    void aboutShowsEveryMoveOverAboutASecond() {
        openMainWindow(1000);
        QWidget* picture = main().aboutWindow()->imageSnake();
        QList<int> shownTops;
        PaintWatcher watcher(picture, [&] { shownTops << picture->y(); });
        QElapsedTimer clock;
        clock.start();
        main().findChild<QAction*>(QStringLiteral("About1"))->trigger();
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(picture->y(), 25);
        // Each of the 230 places was painted.
        for (int top = 254; top >= 25; --top) {
            QVERIFY2(shownTops.contains(top), qPrintable(QString::number(top)));
        }
    }

    void aboutScrollLetsTheGameRun() {
        // A scroll far longer than three ticks; at the third tick the test
        // takes the About window away, which ends the scroll.
        openMainWindow(60'000);
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QWidget* picture = main().aboutWindow()->imageSnake();
        const int before = state().timeOne;
        QSignalSpy ticks(stepTimer(), &QTimer::timeout);
        int timeAtThirdTick = -1;
        int topAtThirdTick = -1;
        connect(stepTimer(), &QTimer::timeout, stepTimer(), [&] {
            if (ticks.count() == 3 && timeAtThirdTick < 0) {
                timeAtThirdTick = state().timeOne;
                topAtThirdTick = picture->y();
                delete main().aboutWindow();
            }
        });
        main().findChild<QAction*>(QStringLiteral("About1"))->trigger();
        QCOMPARE(timeAtThirdTick, before + 3);
        QVERIFY2(topAtThirdTick < 255 && topAtThirdTick > 25,
                 qPrintable(QString::number(topAtThirdTick)));
    }

    void arrowKeysSteerWithoutScrollingASmallWindow() {
        main().resize(800, 480);
        QApplication::processEvents();
        auto* area = main().findChild<QScrollArea*>(QStringLiteral("clientArea"));
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("ButtonPause"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("EditLength"));
        const QPoint scrolled(area->horizontalScrollBar()->value(),
                              area->verticalScrollBar()->value());
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(
                QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                scrolled);
        }
        QCOMPARE(state().snakeOne.direction, quillbar::Direction::Left);
        // The wheel still scrolls.
        QWheelEvent wheel(QPointF(100, 100), area->viewport()->mapToGlobal(QPointF(100, 100)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        QVERIFY(area->verticalScrollBar()->value() > scrolled.y());
    }

    void levelKnobShowsWholeBesideItsEdit() {
        auto* slider = control<QSlider>("TrackBarLevel");
        auto* edit = control<QLineEdit>("EditLevel");
        for (int level = slider->minimum(); level <= slider->maximum(); ++level) {
            slider->setValue(level);
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = level;
            option.sliderValue = level;
            option.tickPosition = slider->tickPosition();
            option.subControls = QStyle::SC_All;
            const QRect knob = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                               QStyle::SC_SliderHandle, slider);
            const QRect shown = knob.translated(slider->pos());
            QVERIFY2(slider->geometry().contains(shown), qPrintable(QString::number(level)));
            QVERIFY2(!shown.intersects(edit->geometry()), qPrintable(QString::number(level)));
        }
    }

    // --- error report ------------------------------------------------------

    void reportEndsWithAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open file Rabbit.bmp"
                                << "Cannot open file Rabbit.bmp.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Oops!"
                                     << "Oops!";
        QTest::newRow("space") << "Gap "
                               << "Gap ";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void reportEndsWithAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReport::withFullStop(message), shown);
    }

    void aFailingRepaintReportsAfterThePaintHasReturned() {
        // Level 1 places five rabbits: the one rabbit of other levels may
        // land where the new snake lies, and then no drawing reads its picture.
        control<QSlider>("TrackBarLevel")->setValue(1);
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("ButtonPause"), Qt::LeftButton);
        QFile::remove(mediaDir_.filePath("Rabbit.bmp"));
        main().board()->repaint();
        QVERIFY(main().errorReport().isOpen());
        QVERIFY(main().errorReport().box() == nullptr);
        QTRY_VERIFY(main().errorReport().box() != nullptr);
        QCOMPARE(main().errorReport().box()->text(),
                 QStringLiteral("Cannot open file Rabbit.bmp."));
    }

    void missingPictureIsReportedOnceAtATime() {
        // Level 1 places five rabbits: the one rabbit of other levels may
        // land where the new snake lies, and then no drawing reads its picture.
        control<QSlider>("TrackBarLevel")->setValue(1);
        QFile::remove(mediaDir_.filePath("Rabbit.bmp"));
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        // The report opens once the failing command has returned.
        QVERIFY(main().errorReport().isOpen());
        QTRY_VERIFY(main().errorReport().box() != nullptr);
        QMessageBox* box = main().errorReport().box();
        QCOMPARE(box->windowTitle(), QStringLiteral("Quillbar"));
        QCOMPARE(box->text(), QStringLiteral("Cannot open file Rabbit.bmp."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // Start stopped at its drawing: the timer already runs, the focus
        // was not moved.
        QVERIFY(stepTimer()->isActive());
        // Further failures while the report is open add no second report.
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QCOMPARE(main().findChildren<QMessageBox*>().size(), 1);

        // After OK the ticks go on failing, quietly: no report comes back,
        // and the window takes its commands again.
        box->close();
        QTRY_VERIFY(!main().errorReport().isOpen());
        QSignalSpy ticks(stepTimer(), &QTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 3);
        QVERIFY(stepTimer()->isActive());
        QVERIFY(!main().errorReport().isOpen());
        main().board()->repaint();
        QApplication::processEvents();
        QVERIFY(!main().errorReport().isOpen());
        QTest::mouseClick(control<QPushButton>("ButtonPause"), Qt::LeftButton);
        QVERIFY(!stepTimer()->isActive());
        QCOMPARE(control<QPushButton>("ButtonPause")->text(), QStringLiteral("Resume"));

        // A step the player asks for and that fails is reported, once.
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QVERIFY(main().errorReport().isOpen());
        QTRY_VERIFY(main().errorReport().box() != nullptr);
        QCOMPARE(main().findChildren<QMessageBox*>().size(), 1);
        main().errorReport().box()->close();
        QTRY_VERIFY(!main().errorReport().isOpen());

        // Once the picture is back, the next drawing works.
        writePicture("Rabbit.bmp", gradientPicture(22, 22));
        main().drawBoard();
        QVERIFY(!main().errorReport().isOpen());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
