#include "boardaccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace {

const char* directionName(std::int32_t direction) {
    switch (direction) {
        case quillbar::DirUp:
            return "up";
        case quillbar::DirRight:
            return "right";
        case quillbar::DirDown:
            return "down";
        case quillbar::DirLeft:
            return "left";
        default:
            return nullptr;
    }
}

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("BoardView") || className == QLatin1String("PictureView")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String("SpokenNotice")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("HighScoreWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

QString describeBoard(const quillbar::GameState& state) {
    int rabbits = 0;
    int skulls = 0;
    for (const auto& column : state.board) {
        for (const std::int32_t cell : column) {
            rabbits += cell == quillbar::CellFood ? 1 : 0;
            skulls += cell == quillbar::CellPoison ? 1 : 0;
        }
    }
    // The singular or plural comes from the game's English translation
    // (installGameTexts); without it these read "%n rabbit(s)".
    const QString items =
        QStringLiteral("%1 and %2 on the board.")
            .arg(QCoreApplication::translate("BoardDescription", "%n rabbit(s)", nullptr, rabbits),
                 QCoreApplication::translate("BoardDescription", "%n skull(s)", nullptr, skulls));
    const quillbar::SnakeState& snake = state.snakeOne;
    if (snake.length <= 0) {
        return QStringLiteral("No first snake; ") + items;
    }
    QString head = QStringLiteral("First snake's head at column %1, row %2")
                       .arg(snake.headX + 1)
                       .arg(snake.headY + 1);
    if (const char* heading = directionName(quillbar::nextHeading(snake))) {
        head += QStringLiteral(", moving ") + QLatin1String(heading);
    }
    return head + QStringLiteral(", length %1; ").arg(snake.length) + items;
}

void updateBoardDescription(QWidget& board, const quillbar::GameState& state) {
    const QString description = describeBoard(state);
    // Qt tells listeners of every call, also of one that changes nothing.
    if (description != board.accessibleDescription()) {
        board.setAccessibleDescription(description);
    }
}
