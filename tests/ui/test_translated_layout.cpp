// Every window in one language (the test is registered once per language, the
// language chosen by the environment as for a player): each text shows whole
// in the fixed layout. A label's text stays inside its label, inside its group
// box clear of the frame line, inside what it lies on, and runs into no other
// control; a button's, radio button's and group box's caption is not cut.
// Under the pseudo-translation every text a player reads must be translated.
// Every character is drawn by the fonts the game chose for the language, and
// a right-to-left language's windows are the mirror images of the same
// windows read from left to right, the board's picture and the Player 2
// Controls cross excepted.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "aboutwindow.h"
#include "application.h"
#include "boardview.h"
#include "fakeservices.h"
#include "game_test_access.h"
#include "highscorewindow.h"
#include "instructionswindow.h"
#include "language.h"
#include "layout_helpers.h"
#include "mainwindow.h"
#include "pictureview.h"

using namespace quillbar;

#ifndef QUILLBAR_PSEUDO_QM
#error "QUILLBAR_PSEUDO_QM must name the pseudo-translation"
#endif

namespace {

// The frame line of a group box and a clear pixel before it.
constexpr int kGroupFrame = 2;
// The measured ink of smoothed letters (QFontMetrics::tightBoundingRect)
// reaches up to this far past what the letters show.
constexpr int kInkSlack = 2;
// Controls that lie over one another by design: the game-over labels of the
// second player and of the computer share a place (only one shows in a
// game); in the About window the big letters of the name lean into each
// other and the credits are written over the snake picture.
const std::vector<std::pair<QString, QString>> kLaidOverEachOther{
    {"LabelGameOver2", "LabelGameOver3"},
    {"Label1", "Label2"},
    {"Label2", "Label3"},
    {"Label4", "ImageSnake"},
    {"Label5", "ImageSnake"},
};

bool laidOverEachOther(const QWidget* one, const QWidget* other) {
    return std::any_of(kLaidOverEachOther.begin(), kLaidOverEachOther.end(),
                       [one, other](const auto& pair) {
                           const auto& [first, second] = pair;
                           return (one->objectName() == first && other->objectName() == second) ||
                                  (one->objectName() == second && other->objectName() == first);
                       });
}
// Texts that are the same in every language: the game's name in the About
// window, its maker, and numbers.
const QStringList kNeverTranslated{"Quill ", "bar ", "Venmaro", "Quillbar"};

QString withoutAccessKey(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

QRect inWindow(const QWidget* widget, const QRect& rect) {
    return {widget->mapTo(widget->window(), rect.topLeft()), rect.size()};
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

// The controls a label's text could run into: every visible widget of the
// window that has no children of its own (buttons, edit boxes, pictures,
// colour swatches, other labels), and the group boxes.
QList<QWidget*> obstacles(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->width() == 0 || widget->height() == 0 ||
            qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
            continue;
        }
        const bool leaf = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (leaf || qobject_cast<QGroupBox*>(widget) != nullptr) {
            found << widget;
        }
    }
    return found;
}

// Where a label's letters are, in the label: the line as the label lays it
// out, and in it the ink of each letter, from the face that draws it. A
// face that stands in for characters the label's font lacks may reach
// higher and lower than that font, and the line's baseline moves down with
// it.
QRect inkOf(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= face.boundingRect(glyphs.at(i)).translated(places.at(i));
        }
    }
    const QRect placed = QStyle::alignedRect(
        label->layoutDirection(), label->alignment(),
        QSize(qCeil(line.naturalTextWidth()), qCeil(line.height())), label->contentsRect());
    // A pixel shows a letter where the letter covers at least half of it;
    // less is the faint edge of the smoothing.
    return ink.translated(placed.topLeft()).adjusted(0.5, 0.5, -0.5, -0.5).toAlignedRect();
}

// The ink of a label's letters that shows, in its window.
QRect shownInk(const QLabel* label) {
    return inWindow(label, inkOf(label).intersected(label->rect()));
}

// What is wrong with a label's text where it shows.
QStringList labelFaults(QLabel* label, const QList<QWidget*>& others) {
    QStringList faults;
    const QString text = label->text();
    // The label lays its text out by the letters' advance, as it sized
    // itself: text past its width is cut off.
    const int advance = QFontMetrics(label->font()).horizontalAdvance(text);
    if (advance > label->contentsRect().width()) {
        faults << describe(label, text) + QStringLiteral(" is cut: %1 pixels in a label %2 wide")
                                              .arg(advance)
                                              .arg(label->contentsRect().width());
    }
    if (auto* group = qobject_cast<QGroupBox*>(label->parentWidget())) {
        if (label->geometry().right() >= group->width() - kGroupFrame) {
            faults << describe(label, text) +
                          QStringLiteral(" leaves its group box: ends at %1 in a group %2 wide")
                              .arg(label->geometry().right())
                              .arg(group->width());
        }
    }
    const QRect shown = shownInk(label);
    const QRect whole = inWindow(label, label->rect());
    for (QWidget* other : others) {
        if (other == label || isAncestor(other, label) || laidOverEachOther(label, other)) {
            continue;
        }
        const QRect place = inWindow(other, other->rect());
        if (place.contains(whole)) {
            // The label lies on it, as the game-over labels on the board.
            continue;
        }
        // Another label shows only its letters.
        const auto* otherLabel = qobject_cast<const QLabel*>(other);
        const QRect taken =
            otherLabel != nullptr && !otherLabel->text().isEmpty() ? shownInk(otherLabel) : place;
        if (taken.intersects(shown)) {
            const QRect overlap = taken & shown;
            faults << describe(label, text) + QStringLiteral(" runs into ") + other->objectName() +
                          QStringLiteral(" (%1 x %2 pixels)")
                              .arg(overlap.width())
                              .arg(overlap.height());
        }
    }
    return faults;
}

// What is wrong with a button's or a group box's caption: its letters must
// show whole. A radio button's text may use the button to its right edge; a
// push button's is centred inside its bevel.
QStringList captionFaults(QWidget* widget, const QString& caption) {
    const QString text = withoutAccessKey(caption);
    const QRect ink = widget->fontMetrics().tightBoundingRect(text);
    int needed = ink.right() + 1;
    int room = 0;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        if (qobject_cast<QRadioButton*>(widget) != nullptr) {
            room = button->width() -
                   button->style()
                       ->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                       .left();
        } else {
            needed = ink.width();
            room = button->style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                       .width();
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        room = group->width() - kGroupFrame - label.left();
    }
    if (needed > room + kInkSlack) {
        return {describe(widget, caption) +
                QStringLiteral(" is cut: %1 pixels in %2").arg(needed).arg(room)};
    }
    return {};
}

// A face's family as fontconfig knows it, in lower case and without the
// foundry that tells apart two fonts of one name ("Nimbus Sans [urw]").
QString familyOf(const QString& family) {
    return family.section(QStringLiteral(" ["), 0, 0).toLower();
}

// A text whose characters the fonts lack shows empty boxes: the font that
// Qt picks for each run of the text (the widget's font, its stand-ins, or a
// fallback for the script) has no glyph for them. And every run comes from
// the font or one of the stand-ins the game chose for the language, fonts
// that scripts/deps.sh installs, never from whatever else the machine has.
QStringList glyphFaults(const QString& where, const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // A family's name as the face gives it, which may be in the language
    // of the locale ("IPAゴシック" for IPAGothic under Japanese).
    QStringList chosen{familyOf(font.family())};
    for (const QString& standIn : QFont::substitutes(font.family())) {
        chosen << familyOf(standIn);
        if (QFontDatabase::hasFamily(standIn)) {
            chosen << familyOf(QFontInfo(QFont(standIn)).family());
        }
    }
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (run.glyphIndexes().contains(0)) {
            return {where + QStringLiteral(" shows empty boxes in ") + family};
        }
        if (!chosen.contains(familyOf(family))) {
            return {where + QStringLiteral(" is drawn in ") + family +
                    QStringLiteral(", not in the fonts chosen for it: ") +
                    chosen.join(QStringLiteral(", "))};
        }
    }
    return {};
}

QStringList glyphFaults(const QWidget* widget, const QString& text) {
    return glyphFaults(describe(widget, text), widget->font(), withoutAccessKey(text));
}

// Every fault of the window's texts as they show now.
QStringList layoutFaults(QWidget* window) {
    const QList<QWidget*> others = obstacles(window);
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && !label->text().isEmpty()) {
            faults << labelFaults(label, others) << glyphFaults(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            faults << captionFaults(button, button->text()) << glyphFaults(button, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            faults << captionFaults(group, group->title()) << glyphFaults(group, group->title());
        }
    }
    return faults;
}

// The access keys of a menu's items (or a menu bar's menus) must differ.
QStringList accessKeyFaults(const QList<QAction*>& actions) {
    QStringList faults;
    QString keys;
    for (const QAction* action : actions) {
        const QString text = action->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) {
            faults << text + QStringLiteral(" has no access key");
            continue;
        }
        const QChar key = text.at(at + 1).toLower();
        if (keys.contains(key)) {
            faults << text + QStringLiteral(" repeats the access key ") + key;
        }
        keys += key;
    }
    return faults;
}

// Every text of the window that a player reads or hears and that did not
// come through the pseudo-translation.
QStringList untranslated(QWidget* window) {
    QStringList found;
    const auto check = [&found](const QObject* where, const QString& text) {
        const QString plain = text.trimmed();
        if (plain.isEmpty() || kNeverTranslated.contains(text) || plain.toInt() != 0 ||
            plain == QLatin1String("0") || plain.contains(QLatin1Char('['))) {
            return;
        }
        found << where->objectName() + QStringLiteral(": ") + text;
    };
    check(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        check(widget, widget->accessibleName());
        check(widget, widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            check(button, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            check(group, group->title());
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            check(menu, menu->title());
            for (const QAction* action : menu->actions()) {
                check(action, action->text());
            }
        }
    }
    return found;
}

// How far a control may lie from the mirror image of its place.
constexpr int kPlaceSlack = 2;
// The Player 2 Controls cross: it moves with its panel, but its buttons keep
// their directions, the Left one on the left.
const QStringList kKeptAsStored{"GroupBox4"};

bool insideKeptControl(const QWidget* widget) {
    if (qobject_cast<const MainWindow*>(widget->window()) == nullptr) {
        return false;
    }
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (kKeptAsStored.contains(up->objectName())) {
            return true;
        }
    }
    return false;
}

// The controls of WINDOW itself, not of the windows it owns.
QList<QWidget*> controlsOf(QWidget* window, const QString& name = {}) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>(name)) {
        if (!widget->isWindow() && widget->window() == window) {
            controls << widget;
        }
    }
    return controls;
}

QString describePlace(const QRect& place) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// Where the controls of WINDOW (read from right to left) lie apart from the
// mirror image of their twins' places in LEFT_TO_RIGHT, the same window read
// from left to right: each control's place in its parent mirrored, except
// inside the cross.
QStringList mirrorFaults(QWidget* window, QWidget* leftToRight) {
    QStringList faults;
    for (QWidget* twin : controlsOf(leftToRight)) {
        if (twin->objectName().isEmpty() || !twin->isVisibleTo(leftToRight)) {
            continue;
        }
        const QList<QWidget*> found = controlsOf(window, twin->objectName());
        if (found.size() != 1) {
            faults << twin->objectName() + QStringLiteral(" is not there once");
            continue;
        }
        const QWidget* control = found.first();
        const QRect stored = twin->geometry();
        const int parentWidth = twin->parentWidget()->width();
        const QRect expected(
            insideKeptControl(twin) ? stored.x() : parentWidth - stored.x() - stored.width(),
            stored.y(), stored.width(), stored.height());
        const QRect place = control->geometry();
        const QPoint off = place.topLeft() - expected.topLeft();
        const QPoint sizeOff = place.bottomRight() - expected.bottomRight();
        if (std::max({std::abs(off.x()), std::abs(off.y()), std::abs(sizeOff.x()),
                      std::abs(sizeOff.y())}) > kPlaceSlack ||
            control->parentWidget()->width() != parentWidth) {
            faults << QStringLiteral("%1 at %2, not at %3")
                          .arg(control->objectName(), describePlace(place),
                               describePlace(expected));
        }
    }
    return faults;
}

// The side (left or right) of WIDGET on which each of its texts and
// controls starts: a label's and an edit box's text, a radio button's
// circle, a group box's caption, the level slider's lowest level and the
// menu bar's first menu.
enum class Side { Left, Right };

// Whether PART of WIDGET starts on SIDE: within the widget's first quarter
// from that side (a caption may be about as wide as its group box).
bool startsOn(Side side, const QRect& part, const QWidget* widget) {
    const int reach = widget->width() / 4;
    return side == Side::Left ? part.left() <= reach : widget->width() - 1 - part.right() <= reach;
}

bool startsOn(Side side, Qt::Alignment alignment, const QWidget* widget) {
    const bool right =
        (QStyle::visualAlignment(widget->layoutDirection(), alignment) & Qt::AlignRight) != 0;
    return right == (side == Side::Right);
}

// Whether an edit box's text starts on SIDE, as it shows: an edit box lays
// its text out in the text's own direction whatever its alignment says.
bool startsOn(Side side, QLineEdit* edit) {
    const QImage shown = edit->grab().toImage();
    int left = shown.width();
    int right = -1;
    for (int y = 2; y < shown.height() - 2; ++y) {
        for (int x = 2; x < shown.width() - 2; ++x) {
            if (qGray(shown.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return startsOn(side, QRect(QPoint(left, 0), QPoint(right, 0)), edit);
}

QStringList sideFaults(QWidget* window, Side start) {
    QStringList faults;
    const auto check = [&faults](const QWidget* widget, bool startsOnTheSide, const char* what) {
        if (!startsOnTheSide) {
            faults << widget->objectName() + QStringLiteral(": ") + QLatin1String(what) +
                          QStringLiteral(" on the wrong side");
        }
    };
    for (QWidget* widget : controlsOf(window)) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check(label, startsOn(start, label->alignment(), label), "text");
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
                   edit != nullptr && !edit->text().isEmpty()) {
            check(edit, startsOn(start, edit), "text");
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            check(radio,
                  startsOn(start,
                           radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                          radio),
                           radio),
                  "circle");
        } else if (auto* group = qobject_cast<QGroupBox*>(widget);
                   group != nullptr && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            check(group,
                  startsOn(start,
                           group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, group),
                           group),
                  "caption");
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            const int level = slider->value();
            slider->setValue(slider->minimum());
            // The option as the slider gives it to its style: a slider read
            // from right to left is drawn upside down, not mirrored.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.direction = Qt::LeftToRight;
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->minimum();
            option.sliderValue = slider->minimum();
            option.orientation = slider->orientation();
            option.upsideDown = slider->invertedAppearance() != slider->isRightToLeft();
            check(slider,
                  startsOn(start,
                           slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                           QStyle::SC_SliderHandle, slider),
                           slider),
                  "lowest level");
            slider->setValue(level);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            check(bar, startsOn(start, bar->actionGeometry(bar->actions().constFirst()), bar),
                  "first menu");
        }
    }
    return faults;
}

}  // namespace

class TestTranslatedLayout : public QObject {
    Q_OBJECT

    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;
    // The same windows read from left to right, for a right-to-left language.
    std::unique_ptr<MainWindow> leftToRight_;
    QString language_;  // as the test was registered: "en", "pseudo", "de" ...

    // Whether the language reads from right to left, as Qt's locale data
    // (the Unicode consortium's) says.
    bool rightToLeft() const {
        return QLocale(language_.section(QLatin1Char('@'), 0, 0)).textDirection() ==
               Qt::RightToLeft;
    }

    // The windows as they would be read from left to right in the language:
    // made while the application reads that way, and kept so.
    MainWindow* leftToRightWindows() {
        if (leftToRight_ == nullptr) {
            QApplication::setLayoutDirection(Qt::LeftToRight);
            leftToRight_ = createMainWindow(sound_, controllers_);
            std::vector<QWidget*> windows{leftToRight_.get(), leftToRight_->aboutWindow(),
                                          leftToRight_->instructionsWindow(),
                                          leftToRight_->highScoreWindow()};
            for (QWidget* window : windows) {
                window->setLayoutDirection(Qt::LeftToRight);
            }
            QApplication::setLayoutDirection(Qt::RightToLeft);
        }
        return leftToRight_.get();
    }

    // The window of that name among the main window and the three it makes.
    static QWidget* windowNamed(MainWindow* main, const QString& name) {
        if (name == QLatin1String("about")) {
            return main->aboutWindow();
        }
        if (name == QLatin1String("instructions")) {
            return main->instructionsWindow();
        }
        if (name == QLatin1String("high score")) {
            main->highScoreWindow()->setScore(9999);
            return main->highScoreWindow();
        }
        return main;
    }

    // Saves what the window shows when the test is asked to (for looking at
    // the layouts by eye): QUILLBAR_LAYOUT_SHOTS=FOLDER.
    void keepShot(QWidget* window, const char* name) {
        const QString folder = qEnvironmentVariable("QUILLBAR_LAYOUT_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            window->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(folder, language_, QLatin1String(name)));
        }
    }

    void checkWindow(QWidget* window, const char* name) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        keepShot(window, name);
        expectFit(layoutFaults(window));
        if (pseudo()) {
            const QStringList plain = untranslated(window);
            QVERIFY2(plain.isEmpty(), qPrintable(QStringLiteral("not translated:\n") +
                                                 plain.join(QLatin1Char('\n'))));
        }
    }

    bool pseudo() const { return language_ == QLatin1String("pseudo"); }

    // A real language must fit. The pseudo-translation makes every text 30 %
    // longer than the English, which the tight layout cannot take: where it
    // does not fit is where a translation must stay short, listed for the
    // translators rather than failed.
    void expectFit(const QStringList& faults) {
        if (pseudo()) {
            for (const QString& fault : faults) {
                qInfo("tight (30 %% longer does not fit): %ls", qUtf16Printable(fault));
            }
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

  private slots:
    void initTestCase() {
        language_ = qEnvironmentVariable("QUILLBAR_LAYOUT_LANGUAGE");
        QVERIFY(!language_.isEmpty());
        configureApplication(*qApp);
        if (language_ == QLatin1String("pseudo")) {
            const QFileInfo pseudo(QStringLiteral(QUILLBAR_PSEUDO_QM));
            QVERIFY(installLanguage(*qApp, QStringLiteral("pseudo"), pseudo.absolutePath()));
            dressForLanguage(*qApp);
        } else if (const QString drafts = qEnvironmentVariable("QUILLBAR_LAYOUT_QM_DIR");
                   !drafts.isEmpty()) {
            // A translator's draft, compiled into DRAFTS/quillbar_LANG.qm by
            // lrelease, tried without building the game again, with the
            // language's fonts and direction.
            QVERIFY(installLanguage(*qApp, language_, drafts));
            dressForLanguage(*qApp);
        } else if (language_ == QLatin1String("en")) {
            QCOMPARE(installedLanguage(*qApp), QString());
        } else {
            // Chosen from the environment, as for a player.
            QCOMPARE(installedLanguage(*qApp), language_);
        }
        window_ = createMainWindow(sound_, controllers_);
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() {
        leftToRight_.reset();
        window_.reset();
    }

    void mainWindowFits() { checkWindow(window_.get(), "main"); }

    void mainWindowFitsWithTheGameOverLabelsShown() {
        for (const char* name : {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"}) {
            auto* label = window_->findChild<QLabel*>(QLatin1String(name));
            QVERIFY(label != nullptr);
            label->show();
        }
        checkWindow(window_.get(), "game-over");
        for (const char* name : {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"}) {
            window_->findChild<QLabel*>(QLatin1String(name))->hide();
        }
    }

    // Pause turns into Resume while the clock stands.
    void pauseButtonFitsBothItsTexts() {
        auto* pause = window_->findChild<QPushButton*>(QStringLiteral("ButtonPause"));
        QVERIFY(pause != nullptr);
        const QString before = pause->text();
        for (const char* text : {"Pause", "Resume"}) {
            pause->setText(QCoreApplication::translate("MainWindow", text));
            expectFit(captionFaults(pause, pause->text()));
        }
        pause->setText(before);
    }

    // The language reads in its own direction, and the game's windows with
    // it: right to left, the board on the right of the panels.
    void windowsReadInTheLanguagesDirection() {
        QCOMPARE(QApplication::layoutDirection(),
                 rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        const QWidget* board = window_->board();
        const auto* panel = window_->findChild<QWidget*>(QStringLiteral("GroupBox1"));
        QVERIFY(panel != nullptr);
        const int boardMiddle = board->mapTo(window_.get(), board->rect().center()).x();
        const int panelMiddle = panel->mapTo(window_.get(), panel->rect().center()).x();
        QCOMPARE(boardMiddle > panelMiddle, rightToLeft());
    }

    // Texts start on the side the language reads from, and so do the radio
    // buttons' circles, the group boxes' captions, the level slider's lowest
    // level and the menu bar's menus.
    void controlsStartOnTheReadingSide_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main", "about", "instructions", "high score"}) {
            QTest::newRow(window) << QString::fromLatin1(window);
        }
    }

    void controlsStartOnTheReadingSide() {
        QFETCH(QString, window);
        QWidget* shown = windowNamed(window_.get(), window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList faults = sideFaults(shown, rightToLeft() ? Side::Right : Side::Left);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Right to left, each window is the mirror image of itself read from
    // left to right: every control at the mirror image of its place, within
    // a pixel or two; the Player 2 Controls cross moves with its panel and
    // keeps its buttons' directions.
    void windowsAreMirroredRightToLeft_data() { controlsStartOnTheReadingSide_data(); }

    void windowsAreMirroredRightToLeft() {
        if (!rightToLeft()) {
            QSKIP("the language reads from left to right: the stored layout as it is");
        }
        QFETCH(QString, window);
        QWidget* mirrored = windowNamed(window_.get(), window);
        QWidget* leftToRight = windowNamed(leftToRightWindows(), window);
        const char* const gameOver[] = {"LabelGameOver", "LabelGameOver2", "LabelGameOver3"};
        for (QWidget* shown : {mirrored, leftToRight}) {
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            for (const char* name : gameOver) {
                if (auto* label = shown->findChild<QLabel*>(QLatin1String(name))) {
                    label->show();
                }
            }
        }
        const QStringList faults = mirrorFaults(mirrored, leftToRight);
        for (QWidget* shown : {mirrored, leftToRight}) {
            for (const char* name : gameOver) {
                if (auto* label = shown->findChild<QLabel*>(QLatin1String(name))) {
                    label->hide();
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A window that its frame makes narrower than its stored size (the
    // window manager's frame takes its width from the stored outer size)
    // stays mirrored in the width it has.
    void windowNarrowedByItsFrameStaysMirrored() {
        if (!rightToLeft()) {
            QSKIP("the language reads from left to right: the stored layout as it is");
        }
        QWidget* mirrored = window_->instructionsWindow();
        QWidget* leftToRight = leftToRightWindows()->instructionsWindow();
        const QSize stored = mirrored->size();
        for (QWidget* window : {mirrored, leftToRight}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->resize(stored - QSize(8, 30));
        }
        const QStringList faults = mirrorFaults(mirrored, leftToRight);
        for (QWidget* window : {mirrored, leftToRight}) {
            window->resize(stored);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The About picture comes back to its place when the window closes: its
    // mirrored place, right to left.
    void aboutPictureReturnsToItsMirroredPlace() {
        if (!rightToLeft()) {
            QSKIP("the language reads from left to right: the stored layout as it is");
        }
        QWidget* mirrored = window_->aboutWindow();
        QWidget* leftToRight = leftToRightWindows()->aboutWindow();
        for (QWidget* about : {mirrored, leftToRight}) {
            about->show();
            QVERIFY(QTest::qWaitForWindowExposed(about));
            auto* picture = about->findChild<QWidget*>(QStringLiteral("ImageSnake"));
            picture->move(picture->x(), 0);  // as the scroll leaves it, part way
            about->close();
        }
        const QStringList faults = mirrorFaults(mirrored, leftToRight);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The game itself is never mirrored: the board's picture (its mazes and
    // snakes) is the same in every language, a wall in the top-left cell in
    // the top-left corner.
    void boardPictureIsNeverMirrored() {
        std::vector<MainWindow*> windows{window_.get()};
        if (rightToLeft()) {
            windows.push_back(leftToRightWindows());
        }
        std::vector<QImage> shown;
        for (MainWindow* main : windows) {
            quillbar::Board& board = quillbar::GameTestAccess(main->game()).state().board;
            const quillbar::Board before = board;
            board = quillbar::Board{};
            board[0][0] = quillbar::CellKind::Maze;
            board[1][0] = quillbar::CellKind::Maze;
            board[0][1] = quillbar::CellKind::SnakeOne;
            main->drawBoard();
            shown.push_back(main->board()->grab().toImage());
            board = before;
            main->drawBoard();
        }
        const int middle = BoardView::kCellSize / 2;
        const int last = quillbar::kBoardSize * BoardView::kCellSize - middle;
        QCOMPARE(QColor(shown.front().pixel(middle, middle)), QColor(0, 0, 128));
        QCOMPARE(QColor(shown.front().pixel(last, middle)), QColor(192, 192, 192));
        QVERIFY(shown.front() == shown.back());
    }

    void menuAccessKeysDiffer() {
        QMenuBar* bar = window_->menuBar();
        QStringList faults = accessKeyFaults(bar->actions());
        for (const QAction* menu : bar->actions()) {
            faults << accessKeyFaults(menu->menu()->actions());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Numbers stay plain digits, as the game writes them, in every language.
    void numbersArePlainDigits() {
        auto* slider = window_->findChild<QSlider*>(QStringLiteral("TrackBarLevel"));
        QVERIFY(slider != nullptr);
        slider->setValue(10);
        window_->showNumber(quillbar::StatField::BestScore, 1234567);
        for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
            if (!edit->text().isEmpty()) {
                QVERIFY2(
                    QRegularExpression(QStringLiteral("^[0-9]+$")).match(edit->text()).hasMatch(),
                    qPrintable(describe(edit, edit->text())));
            }
        }
        QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("EditLevel"))->text(),
                 QStringLiteral("10"));
    }

    void aboutWindowFits() { checkWindow(window_->aboutWindow(), "about"); }

    void instructionsWindowFits() { checkWindow(window_->instructionsWindow(), "instructions"); }

    void highScoreWindowFits() {
        HighScoreWindow* window = window_->highScoreWindow();
        window->setScore(9999);
        checkWindow(window, "high-score");
    }

    // English shows the stored banner; every other language its own two
    // lines, lettered on the stored fan. Each row is a part of the picture
    // and whether the letters lie there: away from them the banner is the
    // stored one, pixel for pixel.
    void highScoreBannerSpeaksTheLanguage_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("lettered");

        QTest::newRow("above the letters") << QRect(0, 0, 481, 40) << false;
        QTest::newRow("first line") << kBannerFirstLine << true;
        QTest::newRow("between the lines") << QRect(0, 128, 481, 16) << false;
        QTest::newRow("second line") << kBannerSecondLine << true;
        QTest::newRow("below the letters") << QRect(0, 232, 481, 84) << false;
        QTest::newRow("left of the letters") << QRect(0, 0, 4, 316) << false;
        QTest::newRow("right of the letters") << QRect(477, 0, 4, 316) << false;
    }

    void highScoreBannerSpeaksTheLanguage() {
        QFETCH(QRect, area);
        QFETCH(bool, lettered);

        const auto* banner =
            window_->highScoreWindow()->findChild<PictureView*>(QStringLiteral("Image3"));
        QVERIFY(banner != nullptr);
        const QImage shown = banner->picture().convertToFormat(QImage::Format_RGB32);
        const QImage stored =
            QImage(QStringLiteral(":/images/banner.bmp")).convertToFormat(QImage::Format_RGB32);
        const QImage fan =
            QImage(QStringLiteral(":/images/banner-fan.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), stored.size());
        if (language_ == QLatin1String("en")) {
            QCOMPARE(banner->pictureFile(), QStringLiteral(":/images/banner.bmp"));
            QVERIFY(shown.copy(area) == stored.copy(area));
            return;
        }
        if (!lettered) {
            const QRect changed = inkBox(shown, stored, area);
            QVERIFY2(changed.isEmpty(),
                     qPrintable(QStringLiteral("the fan is changed at %1,%2 %3x%4")
                                    .arg(changed.x())
                                    .arg(changed.y())
                                    .arg(changed.width())
                                    .arg(changed.height())));
            return;
        }
        // The language's line is there, and it is not the English one.
        int unlikeTheEnglish = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                unlikeTheEnglish += shown.pixel(x, y) != stored.pixel(x, y) ? 1 : 0;
            }
        }
        QVERIFY(!inkBox(shown, fan, area).isEmpty());
        QVERIFY2(unlikeTheEnglish >= 500, qPrintable(QString::number(unlikeTheEnglish)));
    }

    // The banner's lines have every character in the faces they are
    // lettered in.
    void highScoreBannerHasNoEmptyBoxes() {
        QStringList faults;
        for (const auto& [text, line] : {std::pair{"Congratulations", "the banner's first line"},
                                         std::pair{"New High Score", "the banner's second line"}}) {
            const QString translated = QCoreApplication::translate("HighScoreWindow", text, line);
            faults << glyphFaults(QStringLiteral("banner \"%1\"").arg(translated), bannerFont(),
                                  translated);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslatedLayout)
#include "test_translated_layout.moc"
