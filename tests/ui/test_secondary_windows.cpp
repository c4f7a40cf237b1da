// The About, Instructions and New High Score windows and the picture view
// they are built from, on the offscreen platform.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "aboutwindow.h"
#include "application.h"
#include "highscorewindow.h"
#include "instructionswindow.h"
#include "layout_helpers.h"
#include "pictureview.h"

using namespace quillbar;

namespace {

using WindowFactory = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

// The three factories let one test body run for each kind of window. A call makes a fresh window
// and hands it over as a unique_ptr to QWidget; deleting it through that type is correct because
// QObject's destructor is virtual. A null parent gives a window that stands alone.
WindowFactory aboutFactory() {
    return [](QWidget* parent) { return std::make_unique<AboutWindow>(parent); };
}
WindowFactory instructionsFactory() {
    return [](QWidget* parent) { return std::make_unique<InstructionsWindow>(parent); };
}
WindowFactory highScoreFactory() {
    return [](QWidget* parent) { return std::make_unique<HighScoreWindow>(parent); };
}

// Sets the alpha byte to 255, so that two pixels compare by colour alone: 0x00ff00ff and
// 0xffff00ff both become 0xffff00ff.
QRgb opaque(QRgb colour) {
    return colour | 0xff000000u;
}

// What a transparent picture shows at (x, y) on a black window.
QRgb keyedPixel(const QImage& picture, int x, int y) {
    // The key is the colour of the bottom-left pixel. Each pixel of that colour counts as ground,
    // wherever it lies in the picture, whether or not it touches that corner.
    const QRgb key = opaque(picture.pixel(0, picture.height() - 1));
    const QRgb pixel = opaque(picture.pixel(x, y));
    return pixel == key ? opaque(qRgb(0, 0, 0)) : pixel;
}

// Shows the picture the way a stored layout does: from a file, by the
// view's two properties.
void showPicture(PictureView& view, const QImage& picture, bool transparent) {
    // Static, so that the directory and the file in it outlive the call and last until the program
    // ends. Later calls write over the same picture.png.
    static QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    // PNG loses nothing, so the callers can compare what the view shows with their own image pixel
    // by pixel. A lossy format would break those exact comparisons.
    QVERIFY(picture.save(file, "PNG"));
    view.setPictureFile(file);
    view.setTransparent(transparent);
}

}  // namespace

// Lets a factory be kept in a test table and fetched by QFETCH, both of which need a type known to
// Qt's meta-object system. The macro specialises a Qt template, so it must stand outside the
// unnamed namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(WindowFactory)

class TestSecondaryWindows : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot by its name, once, before the first test.
    void initTestCase();
    // Qt Test finds the tests among the private slots. A slot whose name ends in _data is not a
    // test itself: it fills the table for the slot of the same name without the ending, which then
    // runs once for each row.
    void windowsHaveTheirCaptionPlaceAndSize_data();
    void windowsHaveTheirCaptionPlaceAndSize();
    void windowsStayTopLevelOnTopAndModelessWithAParent_data();
    void windowsStayTopLevelOnTopAndModelessWithAParent();
    void noControlTakesTheKeyboardFocus_data();
    void noControlTakesTheKeyboardFocus();
    void controlsAreCreatedInTheirStackingOrder_data();
    void controlsAreCreatedInTheirStackingOrder();

    void closingAboutPutsThePictureBelowTheWindowAndHidesIt_data();
    void closingAboutPutsThePictureBelowTheWindowAndHidesIt();
    void hidingAndShowingAboutKeepsThePicturePlace();
    void aboutShowsTheTwoLineProductNameAndCredits_data();
    void aboutShowsTheTwoLineProductNameAndCredits();

    void instructionsHoldTheirExactTexts_data();
    void instructionsHoldTheirExactTexts();

    void highScoreShowsTheScoreAsDecimalText_data();
    void highScoreShowsTheScoreAsDecimalText();
    void aSecondHighScoreChangesOnlyTheNumber();
    void theScoreGroundStopsShortOfTheRightTrophy();
    void highScorePicturesAreClippedNotScaled_data();
    void highScorePicturesAreClippedNotScaled();
    void theEnglishLinesLetteredLieWhereTheStoredOnesAre();
    void letteredLinesAreShadedAsTheStoredOnes();
    void letteredLinesStayInTheirPlaces_data();
    void letteredLinesStayInTheirPlaces();

    void transparentColourIsTheBottomLeftPixel_data();
    void transparentColourIsTheBottomLeftPixel();
    void pictureIsDrawnUnscaledAndClippedToTheView_data();
    void pictureIsDrawnUnscaledAndClippedToTheView();
};

void TestSecondaryWindows::initTestCase() {
    configureApplication(*qApp);  // the fonts and style the game runs with
}

// Place and size are those of the outer frame, title bar and borders included, since the test
// compares them with frameGeometry().
void TestSecondaryWindows::windowsHaveTheirCaptionPlaceAndSize_data() {
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");

    QTest::newRow("About") << aboutFactory() << "Form2"
                           << "About Quillbar" << QPoint(219, 141) << QSize(639, 385);
    QTest::newRow("Instructions") << instructionsFactory() << "Form3"
                                  << "Instructions for Quillbar" << QPoint(179, 107)
                                  << QSize(482, 498);
    QTest::newRow("New High Score") << highScoreFactory() << "Form4"
                                    << "New High Score" << QPoint(198, 96) << QSize(779, 480);
}

void TestSecondaryWindows::windowsHaveTheirCaptionPlaceAndSize() {
    QFETCH(WindowFactory, factory);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);

    const auto window = factory(nullptr);
    // Making a window must not show it; the caller does that with show().
    QVERIFY(window->isHidden());
    window->show();

    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    // With a frame, geometry() would leave the title bar and borders out and give a smaller
    // rectangle further in. Only where there is no frame are the two the same.
    QCOMPARE(window->frameGeometry().topLeft(), place);
    QCOMPARE(window->frameGeometry().size(), size);
}

void TestSecondaryWindows::windowsStayTopLevelOnTopAndModelessWithAParent_data() {
    QTest::addColumn<WindowFactory>("factory");
    QTest::newRow("About") << aboutFactory();
    QTest::newRow("Instructions") << instructionsFactory();
    QTest::newRow("New High Score") << highScoreFactory();
}

void TestSecondaryWindows::windowsStayTopLevelOnTopAndModelessWithAParent() {
    QFETCH(WindowFactory, factory);

    // Must be declared before the window under test. Locals are destroyed in reverse order, so the
    // unique_ptr deletes the window first and it leaves its parent's list of children. The other
    // way round, the parent would delete the window and the unique_ptr would delete it again.
    QWidget mainWindow;
    mainWindow.show();
    const auto window = factory(&mainWindow);
    window->show();

    // A widget with a parent is normally embedded in it. It stays a window of its own only if it
    // carries a window flag, so this fails if that flag gets lost when a parent is given.
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &mainWindow);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(mainWindow.isVisible());
    QVERIFY(mainWindow.isEnabled());

    // Closing hides the window and leaves it alive, to be shown again.
    QPointer<QWidget> alive(window.get());
    QVERIFY(window->close());
    // A window set to delete itself on close does so by a posted event, and no event loop runs
    // here to deliver it. Sending such events now makes the deletion happen before the check;
    // without this line the check below would pass even for a window about to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive.isNull());
    QVERIFY(window->isHidden());
    QVERIFY(mainWindow.isVisible());
}

// The same table of the three windows serves here, as this test too needs just the factory column.
void TestSecondaryWindows::noControlTakesTheKeyboardFocus_data() {
    windowsStayTopLevelOnTopAndModelessWithAParent_data();
}

void TestSecondaryWindows::noControlTakesTheKeyboardFocus() {
    QFETCH(WindowFactory, factory);

    const auto window = factory(nullptr);
    // The search goes down through all levels, so labels inside group boxes are checked as well as
    // the boxes themselves.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren() does not return the widget it is called on, so the window is added by hand.
    widgets << window.get();
    for (const QWidget* widget : widgets) {
        QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    }
}

// The names run from the bottom of the stack to the top, as Qt draws a later sibling over an
// earlier one. In the New High Score window the score label comes last and so lies over the three
// pictures. The Instructions list names just the boxes, because the labels are children of the
// boxes and not of the window.
void TestSecondaryWindows::controlsAreCreatedInTheirStackingOrder_data() {
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("About") << aboutFactory() << QStringList{"ImageSnake", "Label1", "Label2",
                                                            "Label3",     "Label4", "Label5"};
    QTest::newRow("Instructions") << instructionsFactory()
                                  << QStringList{"GroupBox1", "GroupBox2", "GroupBox3",
                                                 "GroupBox4", "GroupBox5", "GroupBox6"};
    QTest::newRow("New High Score")
        << highScoreFactory() << QStringList{"Image2", "Image1", "Image3", "LabelScore"};
}

void TestSecondaryWindows::controlsAreCreatedInTheirStackingOrder() {
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, order);

    const auto window = factory(nullptr);
    QCOMPARE(childWidgetNames(window.get()), order);
}

// One scroll moves the picture up by 230: from 255 to 25, then to -205. The row at 155 stands for
// a scroll under way. The last row has another x as well, to show that closing sets both
// coordinates and not just the height.
void TestSecondaryWindows::closingAboutPutsThePictureBelowTheWindowAndHidesIt_data() {
    QTest::addColumn<QPoint>("before");
    QTest::newRow("never scrolled") << QPoint(1, 255);
    QTest::newRow("after one scroll") << QPoint(1, 25);
    QTest::newRow("after two scrolls") << QPoint(1, -205);
    QTest::newRow("closed while scrolling") << QPoint(1, 155);
    QTest::newRow("moved sideways") << QPoint(40, 60);
}

void TestSecondaryWindows::closingAboutPutsThePictureBelowTheWindowAndHidesIt() {
    QFETCH(QPoint, before);

    AboutWindow about;
    about.show();
    // The picture is moved directly instead of running a scroll, so the test depends on no timing.
    about.imageSnake()->move(before);

    // close() returns true only when the window accepts the close event, so a handler that refuses
    // it fails here.
    QVERIFY(about.close());

    // The place after closing is the same for each row: it is a fixed point, not a shift from
    // where the picture was.
    QCOMPARE(about.imageSnake()->pos(), QPoint(1, 319));
    QVERIFY(about.isHidden());
}

void TestSecondaryWindows::hidingAndShowingAboutKeepsThePicturePlace() {
    AboutWindow about;
    // The place at creation differs from the one set by closing: a first showing starts with the
    // picture at height 255, a showing after a close at 319.
    QCOMPARE(about.imageSnake()->geometry(), QRect(1, 255, 408, 306));
    about.show();
    about.imageSnake()->move(1, 25);

    // Hiding is not closing: the picture stays where the scroll left it.
    about.hide();
    about.show();
    QCOMPARE(about.imageSnake()->pos(), QPoint(1, 25));

    // After a close the next showing starts from the place FormClose set.
    about.close();
    about.show();
    QCOMPARE(about.imageSnake()->pos(), QPoint(1, 319));
}

// The trailing spaces in the first two texts count, since the texts are compared exactly.
void TestSecondaryWindows::aboutShowsTheTwoLineProductNameAndCredits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << QPoint(280, 0) << "Quill ";
    QTest::newRow("Label2") << "Label2" << QPoint(392, 80) << "bar ";
    QTest::newRow("Label3") << "Label3" << QPoint(472, 184) << "Version 1.0";
    QTest::newRow("Label4") << "Label4" << QPoint(376, 312) << "Venmaro";
    QTest::newRow("Label5") << "Label5" << QPoint(376, 280) << "Designed By:";
}

void TestSecondaryWindows::aboutShowsTheTwoLineProductNameAndCredits() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    AboutWindow about;
    const auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    // The labels must be children of the window itself, not of the picture. Their places are
    // measured from the window's corner, and a child of the picture would move along with it.
    QCOMPARE(label->parentWidget(), &about);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->text(), text);
    // Transparent: the picture shows between the letters.
    QVERIFY(!label->autoFillBackground());
}

// Each place is measured from the control's own parent: the window for a box, the box for a label.
// The texts are compared character by character, spelling and outer spaces included, so a change
// of wording in the window has to be made here too.
void TestSecondaryWindows::instructionsHoldTheirExactTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    const struct {
        const char* name;
        const char* parent;
        QPoint place;
        const char* text;
    } rows[] = {
        {"GroupBox1", "Form3", {32, 24}, "  General  "},
        {"GroupBox2", "Form3", {240, 208}, "  Mazes  "},
        {"GroupBox3", "Form3", {240, 24}, "  Statistics  "},
        {"GroupBox4", "Form3", {32, 184}, "  Player 2 Controls"},
        {"GroupBox5", "Form3", {32, 352}, "  Computer Player  "},
        {"GroupBox6", "Form3", {240, 320}, "  Options  "},
        {"Label1", "GroupBox1", {32, 16}, "Make the snakegrow longer by"},
        {"Label2", "GroupBox1", {8, 32}, "directing it to the food. Use keyboard"},
        {"Label3", "GroupBox1", {8, 48}, R"(keys "up", "down", "right", and "letft")"},
        {"Label4", "GroupBox1", {8, 64}, "to change directions. "},
        {"Label5", "GroupBox1", {32, 80}, "Avoid hitting the poisons, mazes,"},
        {"Label6", "GroupBox1", {8, 96}, "the tail of your own snake and the  tail"},
        {"Label7", "GroupBox1", {8, 112}, "of the other player's snake."},
        {"Label8", "GroupBox2", {24, 16}, "  You have 5 different choices of "},
        {"Label9", "GroupBox2", {8, 32}, "mazes to choose from. The mazes will"},
        {"Label10", "GroupBox2", {8, 48}, "be shown in color blue on the screen."},
        {"Label11", "GroupBox2", {32, 64}, "If you hit any region of the maze"},
        {"Label12", "GroupBox2", {8, 80}, "you will lose the game."},
        {"Label13", "GroupBox3", {32, 16}, "Each player's score is calculated"},
        {"Label14", "GroupBox3", {8, 32}, "based on the level of the game and the"},
        {"Label15", "GroupBox3", {8, 48}, "length of the snake. The higher the"},
        {"Label16", "GroupBox3", {8, 64}, "game, the higher the score the player "},
        {"Label17", "GroupBox3", {8, 80}, "will receive for each food the snake "},
        {"Label18", "GroupBox3", {8, 96}, "eats."},
        {"Label19", "GroupBox3", {32, 112}, "If the score the player receive's is "},
        {"Label20", "GroupBox3", {8, 128}, "higher than the old highest score, then  "},
        {"Label21", "GroupBox3", {8, 144}, "the new high score will be displayed in"},
        {"Label22", "GroupBox3", {8, 160}, "\"Highest Score\" region."},
        {"Label23", "GroupBox4", {32, 16}, "Player 2 should use the mouse"},
        {"Label24", "GroupBox4", {8, 32}, "and the buttons allocated in the panel"},
        {"Label25", "GroupBox4", {8, 48}, "to guide the snake. "},
        {"Label36", "GroupBox4", {32, 64}, "The user can also use numeric "},
        {"Label37", "GroupBox4", {8, 80}, "keypad if available. Use keys \"2\" for "},
        {"Label38", "GroupBox4", {8, 96}, R"(down, "4" for left, "6" for right and "8" )"},
        {"Label39", "GroupBox4", {8, 112}, "for up."},
        {"Label26", "GroupBox5", {32, 16}, "You could play against a weak"},
        {"Label27", "GroupBox5", {8, 32}, "computer player or a strong computer"},
        {"Label28", "GroupBox5", {8, 48}, "player. You can choose this option in"},
        {"Label29", "GroupBox5", {8, 64}, "the \"Start\" panel."},
        {"Label30", "GroupBox6", {32, 16}, "You can chose the level of the "},
        {"Label31", "GroupBox6", {8, 32}, "game by changing the position of the "},
        {"Label32", "GroupBox6", {8, 48}, "trackbar in the \"Options\" panel."},
        {"Label33", "GroupBox6", {32, 64}, "The higher the game level, higher"},
        {"Label34", "GroupBox6", {8, 80}, "the number of poisons and lower the "},
        {"Label35", "GroupBox6", {8, 96}, "number of food."},
    };
    for (const auto& row : rows) {
        // The control's name also names the row, so a failure tells which control is meant. The
        // plain C strings are stored as QString, which is what the columns hold.
        QTest::newRow(row.name) << row.name << row.parent << row.place << row.text;
    }
}

void TestSecondaryWindows::instructionsHoldTheirExactTexts() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    InstructionsWindow instructions;
    // The search goes through the boxes too, so a label is found wherever it lies. That is why its
    // parent is checked separately.
    const auto* control = instructions.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), place);
    // A box keeps its text as its title and a label as its text. A control that is neither fails
    // at the null check in the other branch.
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        QCOMPARE(box->title(), text);
    } else {
        const auto* label = qobject_cast<const QLabel*>(control);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        // The whole line shows, with a clear pixel before the frame line.
        const qreal textEnd = label->x() + QFontMetricsF(label->font()).horizontalAdvance(text);
        const int frameLine = label->parentWidget()->width() - 1;
        QVERIFY2(std::ceil(textEnd) < frameLine,
                 qPrintable(QStringLiteral("text ends at %1").arg(textEnd)));
        // The label itself must also end before the frame line, or it would lie over it even where
        // its text is short enough.
        QVERIFY(label->geometry().right() < frameLine);
    }
}

// Zero must give a digit and not an empty text. The two ends of the int range catch a conversion
// that overflows: INT_MIN, for one, has no positive counterpart in an int.
void TestSecondaryWindows::highScoreShowsTheScoreAsDecimalText_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("three digits") << 120 << "120";
    QTest::newRow("negative") << -15 << "-15";
    QTest::newRow("largest") << INT_MAX << "2147483647";
    QTest::newRow("smallest") << INT_MIN << "-2147483648";
}

void TestSecondaryWindows::highScoreShowsTheScoreAsDecimalText() {
    QFETCH(int, score);
    QFETCH(QString, text);

    HighScoreWindow window;
    auto* label = window.findChild<QLabel*>("LabelScore");
    QVERIFY(label != nullptr);
    // Until the first setScore() the label shows its own name.
    QCOMPARE(label->text(), QString("LabelScore"));

    // As a game over does it: first visible, then the score.
    window.show();
    window.setScore(score);

    QCOMPARE(label->text(), text);
    // The label keeps its top-left corner for each length of number, so a longer score grows to
    // the right only.
    QCOMPARE(label->pos(), QPoint(344, 312));
}

void TestSecondaryWindows::aSecondHighScoreChangesOnlyTheNumber() {
    HighScoreWindow window;
    window.show();
    window.setScore(100);
    auto* label = window.findChild<QLabel*>("LabelScore");
    QVERIFY(label != nullptr);

    // The places are noted after the first score, so that the second setScore() is the only thing
    // that can change them.
    const QRect windowPlace = window.frameGeometry();
    QStringList before;
    for (const QWidget* picture : window.findChildren<PictureView*>()) {
        // Name, place and size go into one string per picture, so that a failure shows in readable
        // form what moved. As lists are compared, a picture added, missing or in another order is
        // a difference too.
        before << QString("%1 %2,%3 %4x%5")
                      .arg(picture->objectName())
                      .arg(picture->x())
                      .arg(picture->y())
                      .arg(picture->width())
                      .arg(picture->height());
    }

    window.setScore(2500);

    QCOMPARE(label->text(), QString("2500"));
    QCOMPARE(label->pos(), QPoint(344, 312));
    QVERIFY(window.isVisible());
    QCOMPARE(window.frameGeometry(), windowPlace);
    QStringList after;
    for (const QWidget* picture : window.findChildren<PictureView*>()) {
        after << QString("%1 %2,%3 %4x%5")
                     .arg(picture->objectName())
                     .arg(picture->x())
                     .arg(picture->y())
                     .arg(picture->width())
                     .arg(picture->height());
    }
    QCOMPARE(after, before);

    // Nothing is reset by hiding and showing again.
    window.hide();
    window.show();
    QCOMPARE(label->text(), QString("2500"));
}

void TestSecondaryWindows::theScoreGroundStopsShortOfTheRightTrophy() {
    HighScoreWindow window;
    window.show();
    window.setScore(640);

    const auto* label = window.findChild<QLabel*>("LabelScore");
    const auto* trophy = window.findChild<QWidget*>("Image2");
    QVERIFY(label != nullptr);
    QVERIFY(trophy != nullptr);
    // The label sizes itself to its number: its black ground leaves the
    // trophy's base, which reaches down past the label's top, uncovered.
    QVERIFY(trophy->geometry().bottom() >= label->y());
    // The label starts at column 344 and the trophy at 552, so the label may be at most 208 wide.
    // A label of a fixed, greater width would paint its ground over the trophy's base.
    QVERIFY2(label->geometry().right() < trophy->x(), qPrintable(QString::number(label->width())));
}

// The areas are cut so that no other control reaches into them. The left trophy's stops before
// column 136, where the banner begins. An area may reach past its own control: there the test
// expects the black ground, as in rows 329 to 339 under the left trophy.
void TestSecondaryWindows::highScorePicturesAreClippedNotScaled_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("area");     // part of the window that only this picture covers
    QTest::addColumn<QRect>("control");  // the image control on the window
    QTest::addColumn<QPoint>("origin");  // where the picture's top-left corner lies

    // The left trophy: its left 40 columns and top 32 rows lie off the
    // window, its bottom 12 rows are cut off by the control.
    QTest::newRow("Image1") << ":/images/trophy.bmp" << QRect(0, 0, 136, 340)
                            << QRect(-40, -32, 217, 361) << QPoint(-40, -32);
    // The right trophy: 28 columns on its right are cut off by the control.
    QTest::newRow("Image2") << ":/images/trophy.bmp" << QRect(617, 0, 162, 312)
                            << QRect(552, -32, 217, 361) << QPoint(552, -32);
    // The banner: its top 24 rows lie off the window, its bottom 11 rows are
    // cut off by the control.
    QTest::newRow("Image3") << ":/images/banner.bmp" << QRect(177, 0, 375, 312)
                            << QRect(136, -24, 481, 305) << QPoint(136, -24);
}

void TestSecondaryWindows::highScorePicturesAreClippedNotScaled() {
    QFETCH(QString, resource);
    QFETCH(QRect, area);
    QFETCH(QRect, control);
    QFETCH(QPoint, origin);

    const QImage picture(resource);
    QVERIFY2(!picture.isNull(), qPrintable(resource));

    HighScoreWindow window;
    window.show();
    const QImage shown = window.grab().toImage();
    // The frame, where there is one, takes its share of the outer size.
    area &= shown.rect();

    int pictureDots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QRgb expected = opaque(qRgb(0, 0, 0));
            if (control.contains(x, y)) {
                // Turns a window position into one in the picture without scaling. For the left
                // trophy, whose origin is (-40, -32), the window's corner (0, 0) must show the
                // picture's pixel (40, 32).
                expected = keyedPixel(picture, x - origin.x(), y - origin.y());
                pictureDots += expected != opaque(qRgb(0, 0, 0)) ? 1 : 0;
            }
            const QRgb actual = opaque(shown.pixel(x, y));
            // Compared by hand so that the message can give the position and both colours in
            // hexadecimal. The first wrong pixel ends the test.
            if (actual != expected) {
                QFAIL(qPrintable(QString("at %1,%2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual, 8, 16)
                                     .arg(expected, 8, 16)));
            }
        }
    }
    // The compared area must hold some of the picture, not just its ground.
    QVERIFY(pictureDots > 0);
}

namespace {

// The banner's ground without letters. The lines are lettered on it, and comparing a finished
// banner with it tells letters from ground.
QImage storedFan() {
    return readStoredPicture(QStringLiteral(":/images/banner-fan.bmp"));
}

// Writes a box by its first and last columns and rows, both included: one at (10, 5), 20 wide and
// 4 high, reads "10..29 x 5..8".
QString edges(const QRect& box) {
    return QString("%1..%2 x %3..%4")
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom());
}

}  // namespace

// The English lines lettered at run time come out where the stored
// picture's letters are, at their size: the place and size every language's
// lines start from.
void TestSecondaryWindows::theEnglishLinesLetteredLieWhereTheStoredOnesAre() {
    const QImage fan = storedFan();
    const QImage stored(QStringLiteral(":/images/banner.bmp"));
    QVERIFY(!fan.isNull() && !stored.isNull());
    // The pictures are compared pixel by pixel at the same coordinates, which has a meaning only
    // if they are equally large.
    QCOMPARE(fan.size(), stored.size());
    const QImage lettered = letteredBanner(fan, "Congratulations", "New High Score");
    for (const QRect& area : {kBannerFirstLine, kBannerSecondLine}) {
        const QRect expected = inkBox(stored, fan, area);
        const QRect actual = inkBox(lettered, fan, area);
        QVERIFY(!expected.isEmpty());
        // Each margin is positive where the lettered ink reaches further out than the stored ink
        // and negative where it falls short. With stored ink starting at column 60, lettered ink
        // from 57 gives 3 and passes; from 65 it gives -5 and fails. Taking each side by itself
        // keeps a shift from being offset by a change of size.
        const QMargins apart(expected.left() - actual.left(), expected.top() - actual.top(),
                             actual.right() - expected.right(),
                             actual.bottom() - expected.bottom());
        for (int off : {apart.left(), apart.top(), apart.right(), apart.bottom()}) {
            QVERIFY2(std::abs(off) <= 4,
                     qPrintable(edges(actual) + " instead of " + edges(expected)));
        }
    }
}

namespace {

// The mean grey of what the letters put in each sixth of a line's ink, from
// its top down.
std::array<int, 6> greyOfEachSixth(const QImage& lettered, const QImage& fan, const QRect& area) {
    // The sixths are counted from the ink's own top in each picture, so a line lying a few pixels
    // higher or lower is still compared like with like.
    const QRect ink = inkBox(lettered, fan, area);
    std::array<int, 6> greys{};
    for (int band = 0; band < 6; ++band) {
        long sum = 0;
        long count = 0;
        // Multiplying before dividing makes the six bands cover the ink's whole height with no gap
        // and no overlap, even when it is no multiple of six. An ink 50 rows high is split at rows
        // 0, 8, 16, 25, 33, 41 and 50.
        for (int y = ink.top() + band * ink.height() / 6;
             y < ink.top() + (band + 1) * ink.height() / 6; ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                // A pixel equal to the ground's is no letter and is skipped; otherwise the fan's
                // own shades would be mixed into the mean. The alpha byte is left out of the
                // comparison.
                if ((lettered.pixel(x, y) | 0xff000000u) != (fan.pixel(x, y) | 0xff000000u)) {
                    sum += qGray(lettered.pixel(x, y));
                    ++count;
                }
            }
        }
        // A band without any ink gives -1, which no real grey can be, since black is 0. It also
        // avoids a division by zero.
        greys[static_cast<std::size_t>(band)] = count > 0 ? int(sum / count) : -1;
    }
    return greys;
}

QString greys(const std::array<int, 6>& bands) {
    QStringList numbers;
    for (int grey : bands) {
        numbers << QString::number(grey);
    }
    return numbers.join(' ');
}

}  // namespace

// The English lines lettered at run time are shaded as the stored picture's:
// their faces lit from above, bright at the top and darker towards their
// feet, and their sides darker still. Each sixth of a line's height has the
// stored picture's mean grey, give or take a little.
void TestSecondaryWindows::letteredLinesAreShadedAsTheStoredOnes() {
    const QImage fan = storedFan();
    const QImage stored(QStringLiteral(":/images/banner.bmp"));
    const QImage lettered = letteredBanner(fan, "Congratulations", "New High Score");
    for (const QRect& area : {kBannerFirstLine, kBannerSecondLine}) {
        const std::array<int, 6> expected = greyOfEachSixth(stored, fan, area);
        const std::array<int, 6> actual = greyOfEachSixth(lettered, fan, area);
        QVERIFY(expected.front() > expected.back() + 20);  // the stored letters lit from above
        for (std::size_t band = 0; band < actual.size(); ++band) {
            // Four steps out of 255 are allowed for each band on its own, so a band that is too
            // bright cannot make up for one that is too dark.
            QVERIFY2(std::abs(actual[band] - expected[band]) <= 4,
                     qPrintable(QStringLiteral("%1 line: greys %2 instead of %3")
                                    .arg(area == kBannerFirstLine ? "first" : "second")
                                    .arg(greys(actual), greys(expected))));
        }
    }
}

// The long rows test the width and the row of accented capitals the height, with marks above and
// below the letters. The texts are turned from C strings into QString as UTF-8, so this source
// must stay in that encoding.
void TestSecondaryWindows::letteredLinesStayInTheirPlaces_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("shrunk");  // made smaller to fit: reaches across the picture

    QTest::newRow("short") << "Bravo!"
                           << "Record" << false;
    QTest::newRow("long") << "Herzlichen Glückwunsch zum neuen Rekord"
                          << "Neue persönliche Bestleistung erreicht" << true;
    QTest::newRow("accents above and below") << "ÉÇÅÖ ŚĘĄ ŽŮ"
                                             << "[Ŝçõŕé ĮĢĶ]" << false;
    QTest::newRow("Cyrillic, long") << "Поздравляем с новым личным рекордом"
                                    << "Новый рекорд в этой игре" << true;
}

// Each line alone: its ink stays in its own place, however long or tall
// its text.
void TestSecondaryWindows::letteredLinesStayInTheirPlaces() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, shrunk);

    const QImage fan = storedFan();
    QVERIFY(!fan.isNull());
    // The width of the stored first line is the yardstick for the shrunk rows, for the second line
    // as well as the first.
    const QRect english =
        inkBox(QImage(QStringLiteral(":/images/banner.bmp")), fan, kBannerFirstLine);
    const struct {
        QImage lettered;
        // The other line is left empty each time, so that any ink found belongs to the line under
        // test.
        QRect area;
    } lines[] = {{letteredBanner(fan, first, QString()), kBannerFirstLine},
                 {letteredBanner(fan, QString(), second), kBannerSecondLine}};
    for (const auto& [lettered, area] : lines) {
        // No area is given here, unlike in the tests above: ink that strays out of the line's
        // place has to be found, not cut off by the search.
        const QRect ink = inkBox(lettered, fan);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(area.contains(ink), qPrintable(edges(ink) + " outside " + edges(area)));
        if (shrunk) {
            // A line made smaller to fit must still use the room there is. This catches a
            // shrinking that goes further than the text needs.
            QVERIFY2(ink.width() >= english.width() - 8, qPrintable(edges(ink)));
        }
    }
}

// Each of the picture's three colours takes its turn as the key. The last row has the same corner
// as the first but is not transparent, so there the ground must be drawn like the rest.
void TestSecondaryWindows::transparentColourIsTheBottomLeftPixel_data() {
    QTest::addColumn<QColor>("bottomLeft");
    QTest::addColumn<bool>("transparent");

    QTest::newRow("magenta ground") << QColor(Qt::magenta) << true;
    QTest::newRow("white ground") << QColor(Qt::white) << true;
    QTest::newRow("red ground") << QColor(Qt::red) << true;
    QTest::newRow("not transparent") << QColor(Qt::magenta) << false;
}

void TestSecondaryWindows::transparentColourIsTheBottomLeftPixel() {
    QFETCH(QColor, bottomLeft);
    QFETCH(bool, transparent);

    // Three colours spread over the picture, the bottom-left one set apart.
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(255, 0, 255), qRgb(255, 0, 0)};
    // This format has no alpha of its own, so whatever shows through must come from the view's
    // transparent setting.
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The first row runs white, magenta, red, white, magenta, and each row below is
            // shifted. Each colour thus occurs in several places, and the key has to vanish in all
            // of them. With a red bottom-left pixel the other three corners are white or magenta,
            // so that row fails if the key is taken from a wrong corner.
            picture.setPixel(x, y, colours[(x + 2 * y) % 3]);
        }
    }
    picture.setPixel(0, picture.height() - 1, bottomLeft.rgb());

    QWidget window;
    // Black is none of the picture's colours, so a pixel left out cannot be mistaken for one that
    // was drawn.
    window.setPalette(QPalette(Qt::black));
    window.setAutoFillBackground(true);
    window.resize(9, 8);
    PictureView view(&window);
    view.setGeometry(2, 3, picture.width(), picture.height());
    showPicture(view, picture, transparent);
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);

    const QImage shown = window.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = opaque(picture.pixel(x, y));
            const bool leftOut = transparent && pixel == opaque(bottomLeft.rgb());
            const QRgb expected = leftOut ? opaque(qRgb(0, 0, 0)) : pixel;
            // The offsets 2 and 3 are the view's place in the window, set by setGeometry() above.
            QCOMPARE(opaque(shown.pixel(x + 2, y + 3)), expected);
        }
    }
}

// The sizes cover a view that cuts the picture on both sides, one that fits it exactly, one with
// room to spare, and one that cuts the width while leaving rows free below.
void TestSecondaryWindows::pictureIsDrawnUnscaledAndClippedToTheView_data() {
    QTest::addColumn<QSize>("viewSize");
    QTest::newRow("smaller than the picture") << QSize(3, 2);
    QTest::newRow("as large as the picture") << QSize(6, 5);
    QTest::newRow("larger than the picture") << QSize(9, 7);
    QTest::newRow("narrow and tall") << QSize(2, 7);
}

void TestSecondaryWindows::pictureIsDrawnUnscaledAndClippedToTheView() {
    QFETCH(QSize, viewSize);

    // Every pixel of the picture has a colour of its own.
    QImage picture(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Red runs from 20 to 220 and green from 10 to 210, so no value overflows and no two
            // pixels are alike; a shift or a scaling by even one pixel shows. Blue stays at 200,
            // which keeps each pixel apart from the black ground.
            picture.setPixel(x, y, qRgb(40 * x + 20, 50 * y + 10, 200));
        }
    }

    QWidget window;
    window.setPalette(QPalette(Qt::black));
    window.setAutoFillBackground(true);
    // Larger than the biggest view at its place, which ends at column 10 and row 7, so that some
    // ground is left on all sides.
    window.resize(14, 12);
    const QPoint place(2, 1);
    PictureView view(&window);
    view.setGeometry(QRect(place, viewSize));
    showPicture(view, picture, false);

    const QImage shown = window.grab().toImage();
    // The loop goes over the whole window and not just the view, so that anything drawn outside
    // the view is caught as well.
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const QPoint inPicture = QPoint(x, y) - place;
            // A pixel of the picture shows only where the view and the picture overlap. The view
            // of 2 by 7 at (2, 1) covers columns 2 and 3 and rows 1 to 7, but the picture has five
            // rows, so rows 6 and 7 must stay black.
            const bool drawn =
                QRect(place, viewSize).contains(x, y) && picture.rect().contains(inPicture);
            const QRgb expected = drawn ? opaque(picture.pixel(inPicture)) : opaque(qRgb(0, 0, 0));
            QCOMPARE(opaque(shown.pixel(x, y)), expected);
        }
    }
}

// Supplies main(), which makes the application object that initTestCase() configures and then runs
// the tests. The .moc file included after it holds the meta-object code of the test class; it is
// needed here because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
