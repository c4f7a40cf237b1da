#include "highscorewindow.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <utility>

#include "boardaccessibility.h"
#include "labeltext.h"
#include "pictureview.h"
#include "ui_highscorewindow.h"

namespace quillbar {

namespace {

constexpr QPoint kWindowPlace{198, 96};

// The English lines of banner.bmp: the middle of each line's letters (their
// face, without side and outline), and the size of the type.
constexpr QPointF kFirstLineMiddle{234.5, 79.2};
constexpr QPointF kSecondLineMiddle{234.5, 183.4};
constexpr qreal kTypeSize = 52.5;
// A line's face may be this wide and high at most: the side and the outline
// then stay 8 pixels inside the picture's edges, and the two lines apart.
constexpr qreal kMostFaceWidth = 442;
constexpr qreal kMostFaceHeight = 60;

// The letters' side: nine layers, each one pixel lower and 0.55 pixels
// further right than the one above it.
constexpr int kSideLayers = 9;
constexpr qreal kSideSlant = 0.55;
constexpr qreal kSideOutline = 11;
constexpr qreal kFaceOutline = 3;

// One line's letters as outlines: those of bold faces, and those of faces
// that have no bold (the Japanese and Chinese fonts), which are painted
// thicker so that the line has one weight.
struct Letters {
    QPainterPath bold;
    QPainterPath thin;

    bool isEmpty() const { return bold.isEmpty() && thin.isEmpty(); }
    QRectF box() const { return bold.boundingRect() | thin.boundingRect(); }
    Letters translated(qreal dx, qreal dy) const {
        return {bold.translated(dx, dy), thin.translated(dx, dy)};
    }
};

// How much thicker the letters of a face without a bold are painted.
constexpr qreal kThickening = 3;

bool isBold(const QRawFont& face) {
    return QFontDatabase::weight(face.familyName(), face.styleName()) >= QFont::DemiBold;
}

// TEXT laid out at a size of 100 pixels, each character from the face that
// has it.
Letters laidOut(const QString& text) {
    QFont font = bannerFont();
    font.setPixelSize(100);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Letters letters;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        QPainterPath& shapes = isBold(face) ? letters.bold : letters.thin;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            shapes.addPath(face.pathForGlyph(glyphs.at(i)).translated(places.at(i)));
        }
    }
    return letters;
}

// One line's letters at the stored picture's size or smaller, with the
// middle of their face at MIDDLE. Laid out at 100 pixels and scaled, so that
// any scale keeps the shapes the face has at that size.
Letters lineOfLetters(const QString& text, const QPointF& middle) {
    const Letters letters = laidOut(text);
    const QRectF box = letters.box();
    if (box.isEmpty()) {
        return {};
    }
    const qreal scale =
        std::min({kTypeSize / 100, kMostFaceWidth / box.width(), kMostFaceHeight / box.height()});
    const QTransform placed = QTransform::fromTranslate(middle.x(), middle.y())
                                  .scale(scale, scale)
                                  .translate(-box.center().x(), -box.center().y());
    return {placed.map(letters.bold), placed.map(letters.thin)};
}

// The face's gradient runs from the top of the letters to their bottom.
QLinearGradient faceGradient(const QRectF& letters) {
    QLinearGradient face(0, letters.top(), 0, letters.bottom());
    face.setStops({{0, QColor(0xf0, 0xf0, 0xf0)},
                   {0.5, QColor(0xd2, 0xd2, 0xd2)},
                   {0.52, QColor(0xbc, 0xbc, 0xbc)},
                   {1, QColor(0x9a, 0x9a, 0x9a)}});
    return face;
}

QLinearGradient sideGradient(const QRectF& letters) {
    QLinearGradient side(0, letters.top(), 0, letters.bottom());
    side.setStops({{0, QColor(0x70, 0x70, 0x70)}, {1, QColor(0x3c, 0x3c, 0x3c)}});
    return side;
}

// Paints the letters filled with FILL and outlined with OUTLINE (either may
// be none), the outline below the fill; the thin letters thickened.
void paintLayer(QPainter& painter, const Letters& letters, const QBrush& fill,
                const QPen& outline) {
    for (const auto& [shapes, thickening] :
         {std::pair{&letters.bold, qreal{0}}, std::pair{&letters.thin, kThickening}}) {
        if (shapes->isEmpty()) {
            continue;
        }
        if (outline.style() != Qt::NoPen) {
            QPen pen = outline;
            pen.setWidthF(outline.widthF() + thickening);
            painter.strokePath(*shapes, pen);
        }
        if (fill.style() != Qt::NoBrush) {
            if (thickening > 0) {
                painter.strokePath(
                    *shapes, QPen(fill, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            }
            painter.fillPath(*shapes, fill);
        }
    }
}

QPen outlinePen(const QColor& colour, qreal width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// A picture of AREA of the banner holding one layer of the letters.
QImage letterLayer(const QRect& area, const Letters& letters, const QBrush& fill,
                   const QPen& outline) {
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    paintLayer(painter, letters, fill, outline);
    return layer;
}

// Back to front: the side's outline, the side, the face's outline, the face.
// The side's outline and the side are each painted once and laid down at
// every depth, which costs a copy where painting the thick outline again
// would cost several milliseconds.
void paintLetters(QPainter& painter, const Letters& letters) {
    if (letters.isEmpty()) {
        return;
    }
    const QRectF box = letters.box();
    const qreal reach = kSideOutline + kThickening;
    const QRect area = box.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    const QColor dark(0x10, 0x10, 0x10);
    const QImage sideOutline = letterLayer(area, letters, dark, outlinePen(dark, kSideOutline));
    const QImage side = letterLayer(area, letters, sideGradient(box), Qt::NoPen);
    for (const QImage* layer : {&sideOutline, &side}) {
        for (int depth = kSideLayers; depth >= 1; --depth) {
            painter.drawImage(QPointF(area.topLeft()) + QPointF(kSideSlant * depth, depth), *layer);
        }
    }
    paintLayer(painter, letters, Qt::NoBrush, outlinePen(QColor(0x16, 0x16, 0x16), kFaceOutline));
    paintLayer(painter, letters, faceGradient(box), Qt::NoPen);
}

}  // namespace

QFont bannerFont() {
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setPixelSize(int(kTypeSize));
    font.setWeight(QFont::Bold);
    return font;
}

QImage letteredBanner(const QImage& fan, const QString& first, const QString& second) {
    if (fan.isNull()) {
        return {};
    }
    QImage letters(fan.size(), QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    {
        QPainter painter(&letters);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintLetters(painter, lineOfLetters(first, kFirstLineMiddle));
        paintLetters(painter, lineOfLetters(second, kSecondLineMiddle));
    }
    QImage banner = fan.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = banner.pixel(0, banner.height() - 1);
    for (int y = 0; y < banner.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(banner.scanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(letters.constScanLine(y));
        for (int x = 0; x < banner.width(); ++x) {
            const int alpha = qAlpha(over[x]);
            if (alpha == 0) {
                continue;
            }
            if (line[x] == ground) {
                if (alpha >= 128) {
                    line[x] = qUnpremultiply(over[x]) | 0xff000000u;
                }
                continue;
            }
            // On the fan: the letters over it as they were painted.
            const int under = 255 - alpha;
            line[x] = qRgb(qRed(over[x]) + qRed(line[x]) * under / 255,
                           qGreen(over[x]) + qGreen(line[x]) * under / 255,
                           qBlue(over[x]) + qBlue(line[x]) * under / 255);
        }
    }
    return banner;
}

HighScoreWindow::HighScoreWindow(QWidget* parent)
    : SmallWindow(parent, kWindowPlace), ui_(std::make_unique<Ui::HighScoreWindow>()) {
    installAccessibleRoles();
    ui_->setupUi(this);
    adoptStoredLayout();
    // The stored banner speaks English; a language that has the two lines
    // gets them lettered on the bare fan.
    const QString first = QCoreApplication::translate("HighScoreWindow", "Congratulations",
                                                      "the banner's first line");
    const QString second = QCoreApplication::translate("HighScoreWindow", "New High Score",
                                                       "the banner's second line");
    if (first != QLatin1String("Congratulations") || second != QLatin1String("New High Score")) {
        ui_->Image3->setPicture(letteredBanner(
            readStoredPicture(QStringLiteral(":/images/banner-fan.bmp")), first, second));
    }
}

HighScoreWindow::~HighScoreWindow() = default;

void HighScoreWindow::setScore(int score) {
    ui_->LabelScore->setText(QString::number(score));
    // The label sizes itself to its number, so its black ground covers no
    // more of the trophy on the right than the digits need.
    sizeToText(ui_->LabelScore);
    // Read out with the window's title when the window becomes active, and
    // on its own when it changes while the window is active.
    setAccessibleDescription(ui_->LabelScore->text());
}

}  // namespace quillbar
