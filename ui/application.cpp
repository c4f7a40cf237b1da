#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include <functional>
#include <memory>
#include <utility>

#include <cstdio>
#include <cstring>

#include "framedplacement.h"
#include "language.h"
#include "mainwindow.h"
#include "pictureview.h"

namespace quillbar {

namespace {

// Outer place and size of the main window.
constexpr QPoint kMainPlace(-1, 22);
constexpr QSize kMainSize(1025, 670);

QtMessageHandler qtMessageHandler = nullptr;

void writeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const bool patterned = qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN");
    const bool forPlayer = type == QtWarningMsg && context.category != nullptr &&
                           std::strncmp(context.category, "quillbar.", 9) == 0;
    if (forPlayer && !patterned) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    qtMessageHandler(type, context, message);
}

// An icon that is made at its first use: whatever asks about it or paints it
// gets the made icon's answer.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

// Fusion, whose standard icons (the menu bar's arrow for menus that do not
// fit, a message box's sign) are read from their files when they are first
// used, not when a control that holds one is made: the first picture read
// loads every image plugin that Qt has, which the start-up would wait for.
class ApplicationStyle : public QProxyStyle {
  public:
    ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Of the option, only the direction counts for a standard icon.
        const Qt::LayoutDirection direction =
            option != nullptr ? option->direction : QGuiApplication::layoutDirection();
        return QIcon(new DeferredIconEngine([base = QPointer<QStyle>(baseStyle()), standardIcon,
                                             direction, owner = QPointer<const QWidget>(widget)] {
            QStyle* const style = base.data();
            if (style == nullptr) {
                return QIcon();
            }
            QStyleOption made;
            made.direction = direction;
            return style->standardIcon(standardIcon, &made, owner.data());
        }));
    }
};

}  // namespace

void writeGameMessagesAsTheyAre() {
    qtMessageHandler = qInstallMessageHandler(writeMessage);
}

bool installGameTexts(QCoreApplication& app) {
    const QString name = QStringLiteral("quillbar-english-texts");
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("quillbar_en"), QStringLiteral(":/i18n"))) {
        qWarning("cannot read the English texts (:/i18n/quillbar_en.qm)");
        return false;
    }
    translator->setObjectName(name);
    translator->setParent(&app);
    if (!QCoreApplication::installTranslator(translator.release())) {
        return false;
    }
    // The player's language, installed later, is asked first; what it lacks
    // stays English.
    installLanguage(app, chooseLanguage(wantedLanguages(), QStringLiteral(":/i18n")));
    return true;
}

void dressForLanguage(QApplication& app) {
    const QString language = installedLanguage(app);
    substituteFonts(language);
    if (readingDirection(language) == Qt::RightToLeft) {
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

void configureApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quillbar"));
    installGameTexts(app);
    QApplication::setStyle(new ApplicationStyle);
    dressForLanguage(app);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // The program's icon, on the ground of the window manager's choosing.
    QApplication::setWindowIcon(
        QIcon(withTransparentGround(readStoredPicture(QStringLiteral(":/images/MAINICON.bmp")))));
    QApplication::setQuitOnLastWindowClosed(false);  // closing the main window quits
}

std::unique_ptr<MainWindow> createMainWindow(SoundOutput& sound, ControllerInput& controllers,
                                             const MainWindowOptions& options) {
    auto main = std::make_unique<MainWindow>(sound, controllers, options);
    FramedPlacement::apply(main.get(), QRect(kMainPlace, kMainSize));
    main->show();
    return main;
}

}  // namespace quillbar
