// Every window in one language (the test is registered once per language, the
// language chosen by the environment as for a player): each text shows whole
// in the fixed layout. A label's text stays inside its label, inside its group
// box clear of the frame line, inside what it lies on, and runs into no other
// control; a button's, radio button's and group box's caption is not cut.
// Under the pseudo-translation every text a player reads must be translated.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "aboutwindow.h"
#include "application.h"
#include "fakeservices.h"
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
// out, and in it the ink of the letters.
QRect inkOf(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QRect line = metrics.boundingRect(label->contentsRect(), int(label->alignment()), text);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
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
            faults << describe(label, text) + QStringLiteral(" runs into ") + other->objectName();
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

// A text whose characters the fonts lack shows empty boxes: the font that
// Qt picks for each run of the text (the widget's font, its stand-ins, or a
// fallback for the script) has no glyph for them.
QStringList glyphFaults(const QString& where, const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0)) {
            return {where + QStringLiteral(" shows empty boxes in ") + run.rawFont().familyName()};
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

}  // namespace

class TestTranslatedLayout : public QObject {
    Q_OBJECT

    FakeSound sound_;
    NoControllers controllers_;
    std::unique_ptr<MainWindow> window_;
    QString language_;  // as the test was registered: "en", "pseudo", "de" ...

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
        } else if (const QString drafts = qEnvironmentVariable("QUILLBAR_LAYOUT_QM_DIR");
                   !drafts.isEmpty()) {
            // A translator's draft, compiled into DRAFTS/quillbar_LANG.qm by
            // lrelease, tried without building the game again.
            QVERIFY(installLanguage(*qApp, language_, drafts));
        } else if (language_ == QLatin1String("en")) {
            QCOMPARE(installedLanguage(*qApp), QString());
        } else {
            // Chosen from the environment, as for a player.
            QCOMPARE(installedLanguage(*qApp), language_);
        }
        window_ = createMainWindow(sound_, controllers_);
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() { window_.reset(); }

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
