// What a screen reader is told: the names of the controls, the board's
// description, the announcements of a game over and of a new best score, and
// play with the keyboard alone. Runs on the offscreen platform, where the
// accessibility layer is switched on by hand and its events are caught before
// they would go to a screen reader.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDBusVirtualObject>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <vector>

#include "aboutwindow.h"
#include "answeringsleep.h"
#include "application.h"
#include "boardaccessibility.h"
#include "boardview.h"
#include "fakeservices.h"
#include "game_test_access.h"
#include "highscorewindow.h"
#include "instructionswindow.h"
#include "mainwindow.h"

using namespace quillbar;

namespace {

struct CaughtEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;  // the object's accessible name when the event was sent
    bool shown;    // whether the object showed on the screen then
};

std::vector<CaughtEvent>& caughtEvents() {
    static std::vector<CaughtEvent> events;
    return events;
}

void catchEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    caughtEvents().push_back({event->type(), event->object(),
                              iface != nullptr ? iface->text(QAccessible::Name) : QString(),
                              widget == nullptr || widget->isVisible()});
}

int countEvents(QAccessible::Event type, const QObject* object) {
    int count = 0;
    for (const CaughtEvent& event : caughtEvents()) {
        count += event.type == type && event.object == object ? 1 : 0;
    }
    return count;
}

// The names told for an object while it showed: what a screen reader reads
// out. A window made hidden sets its stored texts unheard.
QStringList namesTold(const QObject* object) {
    QStringList names;
    for (const CaughtEvent& event : caughtEvents()) {
        if (event.type == QAccessible::NameChanged && event.object == object && event.shown) {
            names << event.name;
        }
    }
    return names;
}

// Calls `visit` for the interface and everything below it.
void walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) {
            walk(child, visit);
        }
    }
}

QString nameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Stands for the accessibility bridge's object on the bus, which receives
// the screen reader's calls.
class BusObject : public QDBusVirtualObject {
  public:
    QString introspect(const QString& /*path*/) const override { return {}; }
    bool handleMessage(const QDBusMessage& /*message*/,
                       const QDBusConnection& /*connection*/) override {
        return false;
    }
};

QString describe(QAccessibleInterface* iface) {
    return iface->object() != nullptr ? iface->object()->objectName() : QStringLiteral("?");
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

  private:
    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;
    QString startDir_;
    // Called for each of the game's waits, which return at once.
    std::function<void(int)> onWait_;

    MainWindow& main() { return *window_; }
    quillbar::GameState& state() { return quillbar::GameTestAccess(main().game()).state(); }
    template <typename T = QWidget>
    T* control(const char* name) {
        auto* found = main().findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QTimer* stepTimer() { return control<QTimer>("Timer1"); }
    QWidget* spokenNotice() { return main().findChild<QWidget*>(QStringLiteral("SpokenNotice")); }
    QString focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) {
            target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main();
        }
        QTest::keyClick(target, key, modifiers);
    }
    void tabTo(const char* name) {
        for (int i = 0; i < 40 && focusName() != QLatin1String(name); ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusName(), QString::fromLatin1(name));
    }
    // An empty board with the first snake's five segments in row 5, its head
    // at column 11 (counted from 0) and heading up, and the given items.
    void layOutBoard(const std::vector<std::pair<int, int>>& food,
                     const std::vector<std::pair<int, int>>& poison) {
        quillbar::GameState& s = state();
        s.board = {};
        for (int x = 11; x <= 15; ++x) {
            s.board[static_cast<std::size_t>(x)][5] = quillbar::CellKind::SnakeOne;
        }
        for (auto [x, y] : food) {
            s.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                quillbar::CellKind::Food;
        }
        for (auto [x, y] : poison) {
            s.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                quillbar::CellKind::Poison;
        }
        s.snakeOne.direction = quillbar::Direction::Up;
    }

  private slots:
    void initTestCase() {
        configureApplication(*qApp);
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
        QAccessible::installUpdateHandler(catchEvent);
        QVERIFY(QAccessible::isActive());
        startDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("QUILLBAR_MEDIA_DIR")));
    }

    void cleanupTestCase() {
        QAccessible::installUpdateHandler(nullptr);
        QDir::setCurrent(startDir_);
    }

    void init() {
        window_ = createMainWindow(sound_, controllers_, {.wait = [this](int milliseconds) {
                                       if (onWait_) {
                                           onWait_(milliseconds);
                                       }
                                   }});
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        caughtEvents().clear();
    }

    void cleanup() {
        window_.reset();
        onWait_ = nullptr;
        caughtEvents().clear();
    }

    // --- names -------------------------------------------------------------

    void everyFocusableControlHasANameOfItsOwn_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "Form1";
        QTest::newRow("About") << "Form2";
        QTest::newRow("Instructions") << "Form3";
        QTest::newRow("New High Score") << "Form4";
    }

    void everyFocusableControlHasANameOfItsOwn() {
        QFETCH(QString, window);
        QWidget* top =
            window == QLatin1String("Form1")   ? &main()
            : window == QLatin1String("Form2") ? static_cast<QWidget*>(main().aboutWindow())
            : window == QLatin1String("Form3") ? static_cast<QWidget*>(main().instructionsWindow())
                                               : static_cast<QWidget*>(main().highScoreWindow());
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        QVERIFY(root != nullptr);

        QSet<QString> captions;
        walk(root, [&](QAccessibleInterface* iface) {
            if (iface->role() == QAccessible::Grouping) {
                captions.insert(iface->text(QAccessible::Name).trimmed());
            }
        });
        QSet<QObject*> reached;
        QHash<QString, QString> owners;  // name -> object, to find doubles
        walk(root, [&](QAccessibleInterface* iface) {
            reached.insert(iface->object());
            const QString name = iface->text(QAccessible::Name).trimmed();
            const bool focusable = iface->state().focusable;
            const bool picture = iface->role() == QAccessible::Graphic;
            if (!focusable && !picture) {
                return;
            }
            QVERIFY2(!name.isEmpty(), qPrintable(describe(iface) + " has no name"));
            QVERIFY2(!captions.contains(name),
                     qPrintable(describe(iface) + " is named only by its group: " + name));
            if (focusable) {
                QVERIFY2(!owners.contains(name), qPrintable(describe(iface) + " and " +
                                                            owners.value(name) + " share " + name));
                owners.insert(name, describe(iface));
            }
        });
        // The walk reaches every control that takes the focus.
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (widget->window() == top && (widget->focusPolicy() & Qt::TabFocus) != 0) {
                QVERIFY2(reached.contains(widget),
                         qPrintable(widget->objectName() + " is not in the tree"));
            }
        }
    }

    // --- the board ---------------------------------------------------------

    void boardIsAPictureNamedBoard() {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(main().board());
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QCOMPARE(board->role(), QAccessible::Graphic);
    }

    void boardDescriptionFollowsTheStep() {
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        stepTimer()->stop();
        layOutBoard({{2, 3}, {20, 20}}, {{7, 7}});
        caughtEvents().clear();
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(main().board())->text(QAccessible::Description),
            QStringLiteral("First snake's head at column 12, row 5, moving up, length 5; "
                           "2 rabbits and 1 skull on the board."));
        // The description changes quietly, once per drawing at most.
        QCOMPARE(countEvents(QAccessible::DescriptionChanged, main().board()), 1);
        for (const CaughtEvent& event : caughtEvents()) {
            QVERIFY(event.object != main().board() ||
                    event.type == QAccessible::DescriptionChanged);
        }
        // Drawing the same board again tells nobody anything.
        caughtEvents().clear();
        main().drawBoard();
        QCOMPARE(countEvents(QAccessible::DescriptionChanged, main().board()), 0);
    }

    void boardDescriptionSaysWhatIsThere_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("prevDirection");
        QTest::addColumn<int>("rabbits");
        QTest::addColumn<int>("skulls");
        QTest::addColumn<QString>("expected");
        using namespace quillbar;
        QTest::newRow("one of each")
            << 7 << static_cast<int>(Direction::Left) << static_cast<int>(Direction::Left) << 1 << 1
            << "First snake's head at column 1, row 25, moving left, length 7; "
               "1 rabbit and 1 skull on the board.";
        QTest::newRow("a turn straight back keeps the last heading")
            << 5 << static_cast<int>(Direction::Down) << static_cast<int>(Direction::Up) << 0 << 3
            << "First snake's head at column 1, row 25, moving up, length 5; "
               "0 rabbits and 3 skulls on the board.";
        QTest::newRow("a turn to the side")
            << 5 << static_cast<int>(Direction::Right) << static_cast<int>(Direction::Up) << 5 << 0
            << "First snake's head at column 1, row 25, moving right, length 5; "
               "5 rabbits and 0 skulls on the board.";
        QTest::newRow("no snake before the first game")
            << 0 << static_cast<int>(Direction::Up) << static_cast<int>(Direction::Up) << 0 << 0
            << "No first snake; 0 rabbits and 0 skulls on the board.";
    }

    void boardDescriptionSaysWhatIsThere() {
        QFETCH(int, length);
        QFETCH(int, direction);
        QFETCH(int, prevDirection);
        QFETCH(int, rabbits);
        QFETCH(int, skulls);
        QFETCH(QString, expected);
        quillbar::GameState s;
        s.snakeOne.headX = 0;
        s.snakeOne.headY = 24;
        s.snakeOne.length = length;
        s.snakeOne.direction = static_cast<quillbar::Direction>(direction);
        s.snakeOne.prevDirection = static_cast<quillbar::Direction>(prevDirection);
        // Items in the corners and the middle, where counting slips first.
        const std::pair<int, int> places[] = {{24, 24}, {0, 0}, {24, 0}, {12, 12}, {3, 9}};
        for (int i = 0; i < rabbits; ++i) {
            s.board[static_cast<std::size_t>(places[i].first)]
                   [static_cast<std::size_t>(places[i].second)] = quillbar::CellKind::Food;
        }
        for (int i = 0; i < skulls; ++i) {
            s.board[static_cast<std::size_t>(places[4 - i].first)]
                   [static_cast<std::size_t>(places[4 - i].second)] = quillbar::CellKind::Poison;
        }
        const quillbar::SnakeState& one = s.snakeOne;
        const quillbar::SnakeView view{one.headX, one.headY, one.length,
                                       quillbar::nextHeading(one)};
        QCOMPARE(describeBoard(s.board, view), expected);
    }

    // Each count reads as it always has, singular only for one, through the
    // translation installed at start-up, and through one installed again
    // under a locale whose plurals differ from English (Polish has three
    // forms): the game's texts stay English whatever the locale.
    void itemCountsReadTheSameForEveryCount_data() {
        QTest::addColumn<QString>("locale");  // empty: as installed at start-up
        QTest::addColumn<int>("rabbits");
        QTest::addColumn<int>("skulls");
        QTest::addColumn<QString>("expected");
        // A full board holds 625 items; every count turns up in both columns.
        const struct {
            int rabbits;
            int skulls;
            const char* items;
        } counts[] = {
            {0, 625, "0 rabbits and 625 skulls"}, {1, 2, "1 rabbit and 2 skulls"},
            {2, 5, "2 rabbits and 5 skulls"},     {5, 1, "5 rabbits and 1 skull"},
            {625, 0, "625 rabbits and 0 skulls"},
        };
        for (const QString& locale : {QString(), QStringLiteral("pl_PL")}) {
            for (const auto& count : counts) {
                QTest::addRow("%s, %s", count.items,
                              locale.isEmpty() ? "start-up" : qPrintable(locale))
                    << locale << count.rabbits << count.skulls
                    << QStringLiteral("No first snake; %1 on the board.")
                           .arg(QLatin1String(count.items));
            }
        }
    }

    void itemCountsReadTheSameForEveryCount() {
        QFETCH(QString, locale);
        QFETCH(int, rabbits);
        QFETCH(int, skulls);
        QFETCH(QString, expected);
        const QLocale startLocale;
        if (!locale.isEmpty()) {
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                delete translator;  // leaves the application's list
            }
            QLocale::setDefault(QLocale(locale));
            QVERIFY(installGameTexts(*qApp));
        }
        quillbar::Board board{};
        // Rabbits first, then skulls, column by column.
        for (int cell = 0; cell < rabbits + skulls; ++cell) {
            board[static_cast<std::size_t>(cell / quillbar::kBoardSize)]
                 [static_cast<std::size_t>(cell % quillbar::kBoardSize)] =
                     cell < rabbits ? quillbar::CellKind::Food : quillbar::CellKind::Poison;
        }
        const QString description = describeBoard(board, quillbar::SnakeView{});
        QLocale::setDefault(startLocale);
        QCOMPARE(description, expected);
    }

    // --- announcements -----------------------------------------------------

    void gameOverIsAnnouncedOncePerSequence_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("announced");  // labels, in order
        QTest::newRow("one player") << "RadioPlayer1" << QStringList{"LabelGameOver"};
        QTest::newRow("two players, both out in one step")
            << "RadioPlayer2" << QStringList{"LabelGameOver", "LabelGameOver2"};
        QTest::newRow("strong computer, both out in one step")
            << "RadioComputer" << QStringList{"LabelGameOver", "LabelGameOver3"};
    }

    void gameOverIsAnnouncedOncePerSequence() {
        QFETCH(QString, mode);
        QFETCH(QStringList, announced);
        main().findChild<QRadioButton*>(mode)->setChecked(true);
        QStringList texts;
        for (const QString& label : announced) {
            texts << control<QLabel>(label.toLatin1().constData())->text();
        }
        // A step before the first game finds every snake of length 0 out.
        for (int round = 1; round <= 2; ++round) {
            caughtEvents().clear();
            QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
            // A notice appears with each label's text, read out wherever the
            // focus is, and goes when the sequence ends.
            QWidget* notice = spokenNotice();
            QVERIFY(notice != nullptr);
            QStringList heard;
            for (const CaughtEvent& event : caughtEvents()) {
                if (event.type == QAccessible::ObjectShow && event.object == notice) {
                    heard << event.name;
                }
            }
            QCOMPARE(heard, texts);
            QVERIFY(!notice->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(),
                     QAccessible::Notification);
            QVERIFY2(countEvents(QAccessible::ObjectShow, control("LabelGameOver")) >= 5,
                     "the label blinks");
            QCOMPARE(focusName(), QStringLiteral("EditLength"));
        }
    }

    void startDuringTheBlinkKeepsTheSequenceAnnouncedOnce() {
        int waits = 0;
        onWait_ = [&](int) {
            if (++waits == 4) {
                QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
                stepTimer()->stop();
            }
        };
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QVERIFY(waits > 4);
        QCOMPARE(countEvents(QAccessible::ObjectShow, spokenNotice()), 1);
    }

    // A game over that begins inside another's blink: the first player's
    // notice still shows when the second player's game over is announced,
    // and the second must be read out as well. Two players, a Step before
    // the first game, and during its blink a Start, the second snake steered
    // up against a wall, and a Step.
    void aGameOverInsideAnotherOnesBlinkIsAnnouncedToo() {
        main().findChild<QRadioButton*>(QStringLiteral("RadioPlayer2"))->setChecked(true);
        int waits = 0;
        onWait_ = [&](int) {
            if (++waits != 4) {
                return;
            }
            QVERIFY(spokenNotice()->isVisible());
            QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
            stepTimer()->stop();
            QTest::mouseClick(control<QPushButton>("ButtonUp"), Qt::LeftButton);
            const quillbar::SnakeState& two = state().snakeTwo;
            state().board[static_cast<std::size_t>(two.headX)]
                         [static_cast<std::size_t>(two.headY - 1)] = quillbar::CellKind::Maze;
            QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        };
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QVERIFY(waits > 4);
        const QString one = control<QLabel>("LabelGameOver")->text();
        const QString two = control<QLabel>("LabelGameOver2")->text();
        QStringList heard;
        for (const CaughtEvent& event : caughtEvents()) {
            if (event.type == QAccessible::ObjectShow && event.object == spokenNotice()) {
                heard << event.name;
            }
        }
        // The first player's label is announced again when its blink goes on
        // after the second's sequence has ended.
        QCOMPARE(heard, (QStringList{one, two, one}));
    }

    // The notice shows nothing: the window looks the same with it up (during
    // the hold) as after the sequence, when the label still shows and the
    // notice has gone.
    void gameOverNoticePaintsNothing() {
        QImage duringTheHold;
        onWait_ = [&](int milliseconds) {
            if (milliseconds == 2000) {
                QVERIFY(spokenNotice() != nullptr && spokenNotice()->isVisible());
                duringTheHold = main().grab().toImage();
            }
        };
        QTest::mouseClick(control<QPushButton>("ButtonStep"), Qt::LeftButton);
        QVERIFY(!duringTheHold.isNull());
        QVERIFY(!spokenNotice()->isVisible());
        QVERIFY(control("LabelGameOver")->isVisible());
        QCOMPARE(main().grab().toImage(), duringTheHold);
    }

    // The game's waits answer calls to the accessibility bus's object, and
    // handle no other queued call.
    void waitsAnswerOnlyTheAccessibilityBus() {
        AnsweringSleep sleeper;
        BusObject bus;
        QObject other;
        int answered = 0;
        int others = 0;
        // The sleeper learns the bus's object from the first call that the
        // event loop delivers.
        QMetaObject::invokeMethod(
            &bus, [&] { ++answered; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCOMPARE(answered, 1);
        QMetaObject::invokeMethod(
            &bus, [&] { ++answered; }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            &other, [&] { ++others; }, Qt::QueuedConnection);
        sleeper.sleep(20);
        QCOMPARE(answered, 2);
        QCOMPARE(others, 0);
        QCoreApplication::processEvents();
        QCOMPARE(others, 1);
    }

    void newBestScoreIsAnnouncedWithItsScore() {
        state().scoreOne = 10;
        quillbar::GameTestAccess(main().game())
            .gameOverOne();  // makes the window, at its first use
        auto* score = main().highScoreWindow()->findChild<QLabel*>(QStringLiteral("LabelScore"));
        QCOMPARE(namesTold(score), QStringList{QStringLiteral("10")});
        QCOMPARE(countEvents(QAccessible::ObjectShow, main().highScoreWindow()), 1);
        QCOMPARE(nameOf(main().highScoreWindow()), QStringLiteral("New High Score"));
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(score);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("10"));
        QCOMPARE(label->text(QAccessible::Description), QStringLiteral("New high score"));
        // A dialog: a screen reader reads its title and its description, the
        // score, when it becomes active.
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(main().highScoreWindow());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("10"));
        // Beaten again while the window is open: the new number is told.
        caughtEvents().clear();
        state().scoreOne = 25;
        quillbar::GameTestAccess(main().game()).gameOverOne();
        QCOMPARE(countEvents(QAccessible::NameChanged, score), 1);
        QCOMPARE(namesTold(score), QStringList{QStringLiteral("25")});
        QCOMPARE(countEvents(QAccessible::DescriptionChanged, main().highScoreWindow()), 1);
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("25"));
        // A game over without a new best score opens and tells nothing.
        caughtEvents().clear();
        quillbar::GameTestAccess(main().game()).gameOverOne();
        QCOMPARE(countEvents(QAccessible::NameChanged, score), 0);
    }

    // --- the focus sink ----------------------------------------------------

    void focusSinkIsToldOnlyWhenTheFocusMovesThere() {
        QWidget* sink = control("EditLength");
        QTest::mouseClick(control<QPushButton>("ButtonBegin"), Qt::LeftButton);
        stepTimer()->stop();
        QCOMPARE(countEvents(QAccessible::Focus, sink), 1);
        QCOMPARE(nameOf(sink), QStringLiteral("Steering keys"));
        // Ticks while it has the focus tell nothing more.
        for (int tick = 0; tick < 3; ++tick) {
            main().Timer1Timer();
        }
        QCOMPARE(countEvents(QAccessible::Focus, sink), 1);
        // A tick that takes the focus back from a control tells it again.
        control("TrackBarLevel")->setFocus();
        main().Timer1Timer();
        QCOMPARE(countEvents(QAccessible::Focus, sink), 2);
    }

    // --- keyboard only -----------------------------------------------------

    void tabVisitsTheControlsInTheStoredOrder() {
        control("TrackBarLevel")->setFocus();
        QStringList visited{focusName()};
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            if (focusName() == visited.first()) {
                break;
            }
            visited << focusName();
        }
        // In each radio group only the selected button takes a Tab stop.
        const QStringList expected{"TrackBarLevel", "EditLevel",    "ButtonBegin", "ButtonPause",
                                   "ButtonStep",    "RadioPlayer1", "RadioNoMaze", "ButtonUp",
                                   "ButtonDown",    "ButtonRight",  "ButtonLeft",  "EditLength1",
                                   "EditScore",     "EditLength2",  "EditScore2",  "EditHighScore",
                                   "EditTime",      "EditTime3",    "EditLength"};
        QCOMPARE(visited, expected);
    }

    void aWholeGameCanBePlayedWithTheKeyboard() {
        control("TrackBarLevel")->setFocus();
        // The level: the arrows move the track bar.
        press(Qt::Key_Right);
        QCOMPARE(state().level, 6);
        // The opponent and the maze: the arrows move within a radio group.
        tabTo("RadioPlayer1");
        press(Qt::Key_Down);
        QVERIFY(control<QRadioButton>("RadioPlayer2")->isChecked());
        tabTo("RadioNoMaze");
        press(Qt::Key_Right);
        QVERIFY(control<QRadioButton>("RadioMaze1")->isChecked());
        // Start, Pause and Step with the space bar. Between two ticks the focus
        // stays where Tab put it.
        tabTo("ButtonBegin");
        press(Qt::Key_Space);
        QVERIFY(stepTimer()->isActive());
        QCOMPARE(focusName(), QStringLiteral("EditLength"));
        QVERIFY(state().board[0][0] == quillbar::CellKind::Maze);  // the Box maze
        tabTo("ButtonPause");
        press(Qt::Key_Space);
        QVERIFY(!stepTimer()->isActive());
        tabTo("ButtonStep");
        const int time = state().timeOne;
        press(Qt::Key_Space);
        QCOMPARE(state().timeOne, time + 1);
        // The Help menu by its access keys.
        press(Qt::Key_H, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        press(Qt::Key_I);
        QVERIFY(main().instructionsWindow()->isVisible());
        press(Qt::Key_H, Qt::AltModifier);
        press(Qt::Key_A);
        QVERIFY(main().aboutWindow()->isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
