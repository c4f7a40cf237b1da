// The main window's stored layout, control by control: name, parent, place,
// size, caption, font and tab order, on the offscreen platform.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "application.h"
#include "fakeservices.h"
#include "layout_helpers.h"
#include "mainwindow.h"

using namespace quillbar;

namespace {

// How a control's text looks.
enum class Look {
    None,       // no text at all: nothing to check
    Plain,      // the window's font in the system's text colour
    White,      // the window's font in white, from the group box
    WhiteBold,  // the same, bold
    GameOver,   // 29 pixels, bold, red
};
using enum Look;

constexpr QSize kFitsText;                // a label sizes itself to its text
constexpr int kNoTab = -1;                // not in the tab order
constexpr const char* kWindow = "Form1";  // the window's client area
constexpr int kNearlyWhite = 248;         // lightness of white letters as shown

struct Control {
    const char* name;
    const char* kind;  // the Qt class it is, or inherits
    QPoint place;
    QSize size;
    const char* text;  // nullptr: no caption
    Look look;
    int tabOrder;
    const char* parent = nullptr;
};

struct Parent {
    const char* name;
    std::vector<Control> controls;  // in creation order
};

// Every control, parent by parent. Labels size themselves to their text in
// whatever font stands in for the window's, so only their place is fixed.
const std::vector<Control>& controls() {
    static const std::vector<Control> table = [] {
        // clang-format off
        const Parent parents[] = {
            // On the window, over the board and the group boxes.
            {kWindow, {
                {"PaintBox1", "quillbar::BoardView", {8, 24}, {553, 569}, nullptr, None, kNoTab},
                {"LabelGameOver", "QLabel", {128, 216}, kFitsText,
                 "Player 1 : \"Game Over!\"", GameOver, kNoTab},
                {"LabelGameOver2", "QLabel", {128, 248}, kFitsText,
                 "Player 2 : \"Game Over!\"", GameOver, kNoTab},
                {"LabelGameOver3", "QLabel", {120, 248}, kFitsText,
                 "Computer : \"Game Over!\"", GameOver, kNoTab},
                {"GroupBox6", "QGroupBox", {776, 408}, {217, 81}, "  Options  ", White, 14},
                {"GroupBox2", "QGroupBox", {808, 16}, {185, 113}, "  Mazes  ", White, 3},
                {"TrackBarLevel", "QSlider", {800, 440}, {153, 45}, nullptr, None, 0},
                {"EditLevel", "QLineEdit", {944, 440}, {25, 21}, "5", Plain, 1},
                {"GroupBox1", "QGroupBox", {576, 16}, {217, 113}, "  Start  ", White, 2},
                {"GroupBox3", "QGroupBox", {576, 144}, {217, 201}, "  Statistics  ", White, 4},
                {"GroupBox4", "QGroupBox", {808, 144}, {185, 201},
                 "  Player 2 Controls  ", White, 5},
                {"EditLength1", "QLineEdit", {624, 200}, {33, 21}, "", Plain, 6},
                {"EditScore", "QLineEdit", {624, 232}, {33, 21}, "", Plain, 7},
                {"EditLength2", "QLineEdit", {736, 200}, {33, 21}, "", Plain, 8},
                {"EditScore2", "QLineEdit", {736, 232}, {33, 21}, "", Plain, 9},
                {"EditHighScore", "QLineEdit", {664, 320}, {33, 21}, "0", Plain, 10},
                {"EditTime", "QLineEdit", {624, 264}, {33, 21}, "0", Plain, 11},
                {"EditTime3", "QLineEdit", {736, 264}, {33, 21}, "0", Plain, 12},
                {"GroupBox5", "QGroupBox", {608, 360}, {153, 177}, "  Legend  ", White, 13},
                {"EditLength", "QLineEdit", {224, 464}, {0, 21}, "", Plain, 15},
            }},
            // Start.
            {"GroupBox1", {
                {"ButtonBegin", "QPushButton", {8, 16}, {75, 25}, "Start", Plain, 0},
                {"ButtonPause", "QPushButton", {8, 48}, {75, 25}, "Pause", Plain, 1},
                {"ButtonStep", "QPushButton", {8, 80}, {75, 25}, "Step", Plain, 2},
                {"RadioPlayer1", "QRadioButton", {96, 16}, {73, 17}, "1 Player", White, 3},
                {"RadioPlayer2", "QRadioButton", {96, 40}, {81, 17}, "2 Players", White, 4},
                {"RadioComputer", "QRadioButton", {96, 88}, {115, 17},
                 "vs. Strong Computer", White, 5},
                {"RadioComputer2", "QRadioButton", {96, 64}, {115, 17},
                 "vs. Weak Computer", White, 6},
            }},
            // Mazes.
            {"GroupBox2", {
                {"RadioNoMaze", "QRadioButton", {24, 24}, {73, 17}, "No Maze", White, 0},
                {"RadioMaze1", "QRadioButton", {104, 24}, {41, 17}, "Box", White, 1},
                {"RadioMaze2", "QRadioButton", {24, 48}, {73, 17}, "Tunnel", White, 2},
                {"RadioMaze3", "QRadioButton", {104, 48}, {65, 17}, "Blockade", White, 3},
                {"RadioMaze4", "QRadioButton", {104, 72}, {65, 17}, "Twisted", White, 4},
                {"RadioMaze5", "QRadioButton", {24, 72}, {81, 17}, "Spiral", White, 5},
            }},
            // Statistics: labels and three bars.
            {"GroupBox3", {
                {"Label1", "QLabel", {8, 56}, kFitsText, "Length:", White, kNoTab},
                {"Label2", "QLabel", {112, 64}, kFitsText, "Length:", White, kNoTab},
                {"Label3", "QLabel", {8, 88}, kFitsText, "Score:", White, kNoTab},
                {"Label4", "QLabel", {112, 88}, kFitsText, "Score:", White, kNoTab},
                {"Label5", "QLabel", {8, 32}, kFitsText, "1st Player's Snake", White, kNoTab},
                {"Label6", "QLabel", {112, 16}, kFitsText, "2nd Player's Snake", White, kNoTab},
                {"Label7", "QLabel", {56, 160}, kFitsText, "Highest Score:", WhiteBold, kNoTab},
                {"Label8", "QLabel", {8, 120}, kFitsText, "Time:", White, kNoTab},
                {"Label9", "QLabel", {112, 120}, kFitsText, "Time:", White, kNoTab},
                {"Label17", "QLabel", {112, 32}, kFitsText, "/Computer's Snake", White, kNoTab},
                {"Panel1", "QFrame", {8, 48}, {89, 3}, nullptr, None, 0},
                {"Panel2", "QFrame", {112, 48}, {97, 3}, nullptr, None, 1},
                {"Panel3", "QFrame", {8, 152}, {201, 3}, nullptr, None, 2},
            }},
            // Player 2 Controls: four captionless bars around a gap.
            {"GroupBox4", {
                {"ButtonUp", "QPushButton", {88, 40}, {17, 57}, "", Plain, 0},
                {"ButtonDown", "QPushButton", {88, 112}, {17, 57}, "", Plain, 1},
                {"ButtonRight", "QPushButton", {104, 96}, {57, 17}, "", Plain, 2},
                {"ButtonLeft", "QPushButton", {32, 96}, {57, 17}, "", Plain, 3},
            }},
            // Legend: samples at Left 8, their labels at Left 40.
            {"GroupBox5", {
                {"Label10", "QLabel", {40, 88}, kFitsText, "Food", White, kNoTab},
                {"Label11", "QLabel", {40, 152}, kFitsText, "Maze", White, kNoTab},
                {"Label12", "QLabel", {40, 120}, kFitsText, "Poison", White, kNoTab},
                {"Label13", "QLabel", {40, 48}, kFitsText, "2nd Player/Computer", White, kNoTab},
                {"Label14", "QLabel", {40, 64}, kFitsText, "Snake", White, kNoTab},
                {"Label15", "QLabel", {40, 16}, kFitsText, "1st Player Snake", White, kNoTab},
                {"Image1", "QWidget", {8, 80}, {25, 25}, nullptr, None, kNoTab},
                {"Image2", "QWidget", {8, 112}, {25, 25}, nullptr, None, kNoTab},
                {"Panel5", "QFrame", {8, 48}, {25, 25}, nullptr, None, 0},
                {"Panel6", "QFrame", {8, 144}, {25, 25}, nullptr, None, 1},
                {"Panel8", "QFrame", {8, 16}, {25, 25}, nullptr, None, 2},
            }},
            // Options.
            {"GroupBox6", {
                {"Label18", "QLabel", {25, 20}, kFitsText,
                 "Select Game Level(1-10):", White, kNoTab},
            }},
        };
        // clang-format on
        std::vector<Control> all;
        for (const Parent& parent : parents) {
            for (Control control : parent.controls) {
                control.parent = parent.name;
                all.push_back(control);
            }
        }
        return all;
    }();
    return table;
}

bool isGroup(const Control& control) {
    return qstrcmp(control.kind, "QGroupBox") == 0;
}

bool isRadioButton(const Control& control) {
    return qstrcmp(control.kind, "QRadioButton") == 0;
}

// Edits, push buttons and the track bar are tab stops; of the radio
// buttons, only the selected one of each group.
bool isTabStopKind(const Control& control) {
    const auto kinds = {"QLineEdit", "QPushButton", "QSlider", "QRadioButton"};
    return std::ranges::any_of(
        kinds, [&control](const char* kind) { return qstrcmp(control.kind, kind) == 0; });
}

// The controls the Tab key visits inside `parent`, in the tables' tab order:
// a group box hands the Tab key on to its own controls.
QStringList tabSequence(const QString& parent, const QStringList& selectedRadioButtons) {
    std::vector<Control> children;
    for (const Control& control : controls()) {
        if (parent == QLatin1String(control.parent) && control.tabOrder != kNoTab) {
            children.push_back(control);
        }
    }
    std::sort(children.begin(), children.end(),
              [](const Control& a, const Control& b) { return a.tabOrder < b.tabOrder; });
    QStringList sequence;
    for (const Control& control : children) {
        const QString name = QString::fromLatin1(control.name);
        if (isGroup(control)) {
            sequence << tabSequence(name, selectedRadioButtons);
        } else if (isTabStopKind(control) &&
                   (!isRadioButton(control) || selectedRadioButtons.contains(name))) {
            sequence << name;
        }
    }
    return sequence;
}

QString captionOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        return box->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Look)

class TestMainWindowLayout : public QObject {
    Q_OBJECT

  private:
    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;

    MainWindow& main() { return *window_; }
    // The widget whose top-left corner the window's controls are placed from.
    QWidget* clientArea() {
        auto* area = qobject_cast<QScrollArea*>(main().centralWidget());
        return area != nullptr ? area->widget() : nullptr;
    }
    // The main window's own widgets of that name: the other three windows
    // are its children too, with group boxes and labels named alike.
    QList<QWidget*> controlsNamed(const QString& name) {
        QList<QWidget*> found = main().findChildren<QWidget*>(name);
        found.removeIf([this](const QWidget* widget) { return widget->window() != &main(); });
        return found;
    }
    QWidget* parentNamed(const QString& name) {
        if (name == QLatin1String(kWindow)) {
            return clientArea();
        }
        const QList<QWidget*> found = controlsNamed(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The lightest colour shown on the window where a radio button's caption
    // stands, right of its round indicator: the ink of its letters on the
    // black ground.
    QColor brightestCaptionInk(QWidget* radio) {
        const QStyle* style = radio->style();
        const int captionLeft =
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
        const QImage shown = main().grab().toImage();
        const QRect caption = QRect(radio->mapTo(&main(), QPoint(captionLeft, 0)),
                                    QSize(radio->width() - captionLeft, radio->height()));
        QColor brightest(Qt::black);
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                if (colour.lightness() > brightest.lightness()) {
                    brightest = colour;
                }
            }
        }
        return brightest;
    }

  private slots:
    void initTestCase() {
        configureApplication(*qApp);
        window_ = createMainWindow(sound_, controllers_);
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void cleanupTestCase() { window_.reset(); }

    void windowHasItsCaptionPlaceSizeAndFont() {
        QCOMPARE(main().objectName(), QStringLiteral("Form1"));
        QCOMPARE(main().windowTitle(), QStringLiteral("Quillbar By Venmaro"));
        // The offscreen platform keeps a window's left edge on its screen: the
        // left of -1 shows on a real X server, in the end-to-end test.
        QTRY_COMPARE(main().frameGeometry().size(), QSize(1025, 670));
        QCOMPARE(main().frameGeometry().top(), 22);
        QCOMPARE(main().font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(main().font().pixelSize(), 11);
        QVERIFY(!main().font().bold());

        // Controls placed on the window are measured from the top-left corner
        // of its client area, just below the menu bar.
        QWidget* client = clientArea();
        QVERIFY(client != nullptr);
        QCOMPARE(client->mapTo(&main(), QPoint(0, 0)),
                 QPoint(0, main().menuBar()->geometry().bottom() + 1));
    }

    void menuOffersInstructionsThenAboutUnderHelp() {
        QMenuBar* bar = main().menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        QCOMPARE(bar->actions().size(), 1);
        QMenu* help = bar->actions().first()->menu();
        QVERIFY(help != nullptr);
        QCOMPARE(help->objectName(), QStringLiteral("Help1"));
        QCOMPARE(help->title(), QStringLiteral("&Help"));

        QStringList items;
        for (const QAction* item : help->actions()) {
            items << item->objectName() + QLatin1Char(' ') + item->text();
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
        }
        QCOMPARE(items, (QStringList{"Directions1 &Instructions", "About1 &About"}));
    }

    void everyControlHasItsStoredSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("captioned");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Look>("look");
        QTest::addColumn<bool>("tabStop");

        for (const Control& control : controls()) {
            QTest::newRow(control.name)
                << control.name << control.parent << control.kind << control.place << control.size
                << (control.text != nullptr)
                << QString::fromUtf8(control.text != nullptr ? control.text : "") << control.look
                << (isTabStopKind(control) &&
                    (!isRadioButton(control) || qstrcmp(control.name, "RadioPlayer1") == 0 ||
                     qstrcmp(control.name, "RadioNoMaze") == 0));  // selected at start
        }
    }

    void everyControlHasItsStoredSettings() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, kind);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(bool, captioned);
        QFETCH(QString, text);
        QFETCH(Look, look);
        QFETCH(bool, tabStop);

        const QList<QWidget*> found = controlsNamed(name);
        QCOMPARE(found.size(), 1);
        QWidget* control = found.first();
        control->ensurePolished();

        QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
        QCOMPARE(control->parentWidget(), parentNamed(parent));
        QCOMPARE(control->pos(), place);
        if (size == kFitsText) {
            // All of the text shows, and inside a group it keeps clear of the
            // right frame line, with a clear pixel before it. A hidden label
            // fits its text once it shows.
            const bool hidden = control->isHidden();
            control->show();
            QCOMPARE(control->size(), control->sizeHint());
            if (const auto* group = qobject_cast<const QGroupBox*>(control->parentWidget())) {
                QVERIFY2(control->geometry().right() < group->width() - 2,
                         qPrintable(QStringLiteral("ends at %1 in a group %2 wide")
                                        .arg(control->geometry().right())
                                        .arg(group->width())));
            }
            control->setHidden(hidden);
        } else {
            QCOMPARE(control->size(), size);
        }
        if (captioned) {
            QCOMPARE(captionOf(control), text);
        }
        QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);

        if (look == None) {
            return;
        }
        const QFont font = control->font();
        const QColor ink = control->palette().color(QPalette::WindowText);
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), look == GameOver ? 29 : 11);
        QCOMPARE(font.bold(), look == WhiteBold || look == GameOver);
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        switch (look) {
            case White:
            case WhiteBold:
                if (qobject_cast<const QRadioButton*>(control) != nullptr) {
                    // A radio button's caption is checked as it shows: the
                    // button keeps the dark text colour that its check mark
                    // is drawn in. Smoothed letters this small come within a
                    // few steps of pure white, in a neutral grey.
                    const QColor shown = brightestCaptionInk(control);
                    QVERIFY2(shown.lightness() >= kNearlyWhite && shown.hslSaturation() == 0,
                             qPrintable(shown.name()));
                } else {
                    QCOMPARE(ink, QColor(Qt::white));
                }
                break;
            case GameOver:
                QCOMPARE(ink, QColor(255, 0, 0));
                break;
            case Plain: {
                const QPalette::ColorRole role = control->foregroundRole();
                QCOMPARE(control->palette().color(role),
                         QApplication::palette(control).color(role));
                break;
            }
            case None:
                break;
        }
    }

    void selectedRadioButtonsShowADarkMarkInTheirWhiteCircle() {
        const QImage shown = main().grab().toImage();
        for (const char* name : {"RadioPlayer1", "RadioNoMaze"}) {
            const QList<QWidget*> found = controlsNamed(QString::fromLatin1(name));
            QCOMPARE(found.size(), 1);
            auto* radio = qobject_cast<QRadioButton*>(found.first());
            QVERIFY2(radio != nullptr && radio->isChecked(), name);
            QStyleOptionButton option;
            option.initFrom(radio);
            option.state |= QStyle::State_On;
            const QRect circle =
                radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            const QPoint centre = radio->mapTo(&main(), circle.center());
            const QPoint rim = radio->mapTo(&main(), QPoint(circle.center().x(), circle.top() + 2));
            QVERIFY2(shown.pixelColor(centre).lightness() < 128,
                     qPrintable(
                         QStringLiteral("%1: mark %2").arg(name, shown.pixelColor(centre).name())));
            QVERIFY2(shown.pixelColor(rim).lightness() > 200,
                     qPrintable(
                         QStringLiteral("%1: circle %2").arg(name, shown.pixelColor(rim).name())));
        }
    }

    // The rabbit shows its top 25 rows; the 24-pixel skull shows whole, with
    // the group's black in the strip it leaves at the right and the bottom.
    void legendShowsItsPicturesUnscaledFromTheirCorner() {
        const QImage shown = main().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto shownAt = [&](const char* name) {
            const QList<QWidget*> found = controlsNamed(QString::fromLatin1(name));
            return found.size() == 1 ? shown.copy(QRect(found.first()->mapTo(&main(), QPoint(0, 0)),
                                                        QSize(25, 25)))
                                     : QImage();
        };
        const QImage rabbit = QImage(QStringLiteral(":/images/legend-rabbit.bmp"))
                                  .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rabbit.size(), QSize(25, 28));
        QCOMPARE(shownAt("Image1"), rabbit.copy(0, 0, 25, 25));

        const QImage skull = QImage(QStringLiteral(":/images/legend-poison.bmp"))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(skull.size(), QSize(24, 24));
        QImage expected(25, 25, QImage::Format_RGB32);
        expected.fill(Qt::black);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                expected.setPixel(x, y, skull.pixel(x, y));
            }
        }
        QCOMPARE(shownAt("Image2"), expected);
    }

    void gameOverLabelsAreRedOnAPaintedSilverGround() {
        for (const char* name : {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"}) {
            const QList<QWidget*> found = controlsNamed(QString::fromLatin1(name));
            QCOMPARE(found.size(), 1);
            QWidget* label = found.first();
            QVERIFY2(label->isHidden(), name);
            const QImage shown = label->grab().toImage();
            int red = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    red += (shown.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
                }
            }
            QCOMPARE(shown.pixel(0, 0) & 0xFFFFFF, QRgb{0xC0C0C0});
            QVERIFY2(red > 100, qPrintable(QStringLiteral("%1: %2 red dots").arg(name).arg(red)));
        }
    }

    // Each group box is a 1-pixel grey frame whose top line runs 6 pixels
    // down, broken by its caption 8 pixels in, on the black ground; the
    // controls keep the shading of their own colours, not the ground's.
    void groupBoxesAreAGreyFrameWithTheCaptionOnTheLine() {
        const QImage shown = main().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb grey = qRgb(128, 128, 128);
        const QRgb black = qRgb(0, 0, 0);
        QList<QGroupBox*> groups = main().findChildren<QGroupBox*>();
        groups.removeIf([this](const QWidget* group) { return group->window() != &main(); });
        QCOMPARE(groups.size(), 6);
        for (const QGroupBox* group : groups) {
            const QRect box(group->mapTo(&main(), QPoint(0, 0)), group->size());
            const int line = box.top() + 6;
            const QString name = group->objectName();
            QVERIFY2(shown.pixel(box.left(), line) == grey, qPrintable(name));
            QVERIFY2(shown.pixel(box.right(), line) == grey, qPrintable(name));
            QVERIFY2(shown.pixel(box.left(), box.bottom()) == grey, qPrintable(name));
            QVERIFY2(shown.pixel(box.right(), box.bottom()) == grey, qPrintable(name));
            QVERIFY2(shown.pixel(box.left(), line - 1) == black, qPrintable(name));
            // The caption breaks the top line: black ground and light letters
            // from 8 pixels in, and the line again after it.
            const int captionWidth = group->fontMetrics().horizontalAdvance(group->title());
            int light = 0;
            for (int x = box.left() + 8; x < box.left() + 8 + captionWidth; ++x) {
                QVERIFY2(shown.pixel(x, line) != grey, qPrintable(name));
                for (int y = box.top(); y < box.top() + group->fontMetrics().height(); ++y) {
                    light += qGray(shown.pixel(x, y)) > 200 ? 1 : 0;
                }
            }
            QVERIFY2(light > 5, qPrintable(name));
            QVERIFY2(shown.pixel(box.left() + 8 + captionWidth + 6, line) == grey,
                     qPrintable(name));
        }
        // The ground between the controls.
        QCOMPARE(shown.pixel(clientArea()->mapTo(&main(), QPoint(570, 590))), black);
        const QList<QWidget*> start = controlsNamed(QStringLiteral("ButtonBegin"));
        QCOMPARE(start.size(), 1);
        QVERIFY(start.first()->palette().color(QPalette::Window) != QColor(Qt::black));
    }

    // Between the two scroll bars of a window too small for its controls
    // stands a plain square in the buttons' colour.
    void scrollBarsCornerIsAPlainSquare() {
        const QSize before = main().size();
        main().resize(800, 480);
        auto* area = qobject_cast<QScrollArea*>(main().centralWidget());
        QVERIFY(area != nullptr);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible() &&
                    area->verticalScrollBar()->isVisible());
        const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The corner is the scroll area's bottom-right, as wide as the
        // vertical bar and as high as the horizontal one.
        const QSize bars(area->verticalScrollBar()->width(), area->horizontalScrollBar()->height());
        const QRect corner(QPoint(area->width() - bars.width(), area->height() - bars.height()),
                           bars);
        const QRgb button = area->palette().color(QPalette::Button).rgb();
        for (const QPoint& point : {corner.topLeft(), corner.center(), corner.bottomRight()}) {
            QCOMPARE(shown.pixel(point), button);
        }
        main().resize(before);
    }

    // At every level the blue fill ends at the knob, the knob stands over
    // the tick of its level, and it shows whole beside EditLevel: all read
    // from the window's pixels where the track bar shows.
    void levelKnobStandsOverItsTickWithTheFillEndingAtIt() {
        const QList<QWidget*> found = controlsNamed(QStringLiteral("TrackBarLevel"));
        QCOMPARE(found.size(), 1);
        auto* slider = qobject_cast<QSlider*>(found.first());
        QVERIFY(slider != nullptr);
        const QList<QWidget*> edits = controlsNamed(QStringLiteral("EditLevel"));
        QCOMPARE(edits.size(), 1);
        // Where EditLevel covers the track bar's right end, in its pixels.
        const int covered = edits.first()->mapTo(&main(), QPoint(0, 0)).x() -
                            slider->mapTo(&main(), QPoint(0, 0)).x();
        const QRect shownAt(slider->mapTo(&main(), QPoint(0, 0)), slider->size());
        const int levels = slider->maximum() - slider->minimum() + 1;
        const int startLevel = slider->value();

        // The rows to read, from the style: the groove's middle, a row
        // through the knob above the groove, and the ticks' row.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        option.subControls = QStyle::SC_All;
        const QStyle* style = slider->style();
        const QRect groove =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        const QRect handle =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const int grooveRow = groove.center().y();
        const int knobRow = handle.top() + handle.height() / 4;
        const int tickRow = slider->height() - 3;
        QVERIFY(knobRow < groove.top() && tickRow > handle.bottom());

        const auto isBlue = [](QColor c) { return c.blue() > c.red() + 60; };
        const auto isTick = [](QColor c) { return c.lightness() < 200; };
        int knobWidth = -1;
        for (int level = slider->minimum(); level <= slider->maximum(); ++level) {
            slider->setValue(level);
            const QImage shown = main().grab(shownAt).toImage();
            const QColor ground = shown.pixelColor(1, knobRow);
            // The knob: what differs from the ground on its row.
            int knobLeft = -1;
            int knobRight = -1;
            for (int x = 0; x < covered; ++x) {
                if (shown.pixelColor(x, knobRow) != ground) {
                    knobLeft = knobLeft < 0 ? x : knobLeft;
                    knobRight = x;
                }
            }
            // The fill: the blue on the groove's middle row.
            int fillRight = -1;
            for (int x = 0; x < shown.width(); ++x) {
                if (isBlue(shown.pixelColor(x, grooveRow))) {
                    fillRight = x;
                }
            }
            // The ticks, left to right: one x per run of dark pixels.
            std::vector<int> ticks;
            for (int x = 0; x < shown.width(); ++x) {
                const bool dark = isTick(shown.pixelColor(x, tickRow));
                if (dark && (x == 0 || !isTick(shown.pixelColor(x - 1, tickRow)))) {
                    ticks.push_back(x);
                }
            }
            const QString where = QStringLiteral("level %1: knob %2-%3, fill to %4, ticks %5")
                                      .arg(level)
                                      .arg(knobLeft)
                                      .arg(knobRight)
                                      .arg(fillRight)
                                      .arg(ticks.size());
            QVERIFY2(knobLeft >= 0, qPrintable(where));
            QVERIFY2(std::ssize(ticks) == levels, qPrintable(where));
            // The fill reaches the knob and no farther (at level 1 the knob
            // covers what there is of it).
            QVERIFY2(fillRight <= knobRight - 2, qPrintable(where));
            if (level > slider->minimum()) {
                QVERIFY2(fillRight >= knobLeft, qPrintable(where));
            }
            // The knob stands over its own tick.
            const int tick = ticks[static_cast<std::size_t>(level - slider->minimum())];
            QVERIFY2(std::abs((knobLeft + knobRight) / 2 - tick) <= 1,
                     qPrintable(QStringLiteral("%1, its tick at %2").arg(where).arg(tick)));
            // The knob shows whole, as wide at every level, clear of
            // EditLevel.
            if (knobWidth < 0) {
                knobWidth = knobRight - knobLeft;
            }
            QVERIFY2(knobRight - knobLeft == knobWidth, qPrintable(where));
            QVERIFY2(knobRight < covered - 1, qPrintable(where));
        }
        slider->setValue(startLevel);
    }

    void controlsAreCreatedInTheirStackingOrder_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");
        QStringList parents;
        for (const Control& control : controls()) {
            if (!parents.contains(QLatin1String(control.parent))) {
                parents << QString::fromLatin1(control.parent);
            }
        }
        for (const QString& parent : parents) {
            QStringList order;
            for (const Control& control : controls()) {
                if (parent == QLatin1String(control.parent)) {
                    order << QString::fromLatin1(control.name);
                }
            }
            QTest::newRow(qPrintable(parent)) << parent << order;
        }
    }

    void controlsAreCreatedInTheirStackingOrder() {
        QFETCH(QString, parent);
        QFETCH(QStringList, order);
        QWidget* widget = parentNamed(parent);
        QVERIFY(widget != nullptr);
        QCOMPARE(childWidgetNames(widget), order);
    }

    void tabKeyFollowsTheTabOrder_data() {
        QTest::addColumn<QStringList>("chosen");  // radio buttons clicked first
        QTest::addColumn<bool>("backwards");
        QTest::newRow("as created") << QStringList{} << false;
        QTest::newRow("as created, backwards") << QStringList{} << true;
        QTest::newRow("other choices") << QStringList{"RadioComputer2", "RadioMaze3"} << false;
        QTest::newRow("other choices, backwards")
            << QStringList{"RadioComputer2", "RadioMaze3"} << true;
        QTest::newRow("last buttons of the groups")
            << QStringList{"RadioComputer", "RadioMaze5"} << false;
    }

    void tabKeyFollowsTheTabOrder() {
        QFETCH(QStringList, chosen);
        QFETCH(bool, backwards);
        // A window of its own: where the focus has been changes the way.
        const std::unique_ptr<MainWindow> owner = createMainWindow(sound_, controllers_);
        MainWindow& window = *owner;
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first activation gives the focus to the first tab stop.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TrackBarLevel"));

        QStringList selected{"RadioPlayer1", "RadioNoMaze"};
        for (const QString& name : chosen) {
            auto* radio = window.findChild<QRadioButton*>(name);
            QVERIFY(radio != nullptr);
            QTest::mouseClick(radio, Qt::LeftButton);
            QVERIFY(radio->isChecked());
            selected[name.startsWith(QLatin1String("RadioMaze")) ? 1 : 0] = name;
        }
        const QStringList forward = tabSequence(QLatin1String(kWindow), selected);
        QCOMPARE(forward.first(), QStringLiteral("TrackBarLevel"));
        QCOMPARE(forward.last(), QStringLiteral("EditLength"));
        QStringList expected = forward;
        if (backwards) {
            std::reverse(expected.begin() + 1, expected.end());
        }
        expected << forward.first();

        // Round the window once, from the first tab stop back to it.
        window.findChild<QWidget*>(forward.first())->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
