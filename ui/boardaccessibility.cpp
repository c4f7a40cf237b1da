/*
 * Gives assistive technology two things: a role for certain widgets, and a sentence about the
 * state of play. Roles come from a factory that Qt calls with a widget's class name when an
 * accessible interface is wanted. The sentence is built from the board and the first snake and
 * stored on the widget, so it is a snapshot that stays as it is until updateBoardDescription runs
 * again.
 */
#include "boardaccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace quillbar {

namespace {

// The words that follow the head's place, in the player's language.
QString movingText(quillbar::Direction direction) {
    switch (direction) {
        case quillbar::Direction::Up:
            return QCoreApplication::translate("BoardDescription", ", moving up");
        case quillbar::Direction::Right:
            return QCoreApplication::translate("BoardDescription", ", moving right");
        case quillbar::Direction::Down:
            return QCoreApplication::translate("BoardDescription", ", moving down");
        case quillbar::Direction::Left:
            return QCoreApplication::translate("BoardDescription", ", moving left");
    }
    // Reached only for a value outside the four directions; the sentence then goes straight from
    // the head's place to the length.
    return {};
}

// Null means "not ours" and leaves the object to Qt's other factories and its defaults.
QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // The names are compared as text, namespace included, so renaming a class without changing its
    // string here silently loses the role.
    if (className == QLatin1String("quillbar::BoardView") ||
        className == QLatin1String("quillbar::PictureView")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String("quillbar::SpokenNotice")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("quillbar::HighScoreWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    // The static's initialiser runs once per process, however many board views are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

// With the head at (4, 9) heading right, length 3, one rabbit and two skulls, the English reads
// "First snake's head at column 5, row 10, moving right, length 3; 1 rabbit and 2 skulls on the
// board."
QString describeBoard(const quillbar::Board& board, const quillbar::SnakeView& snake) {
    int rabbits = 0;
    int skulls = 0;
    for (const auto& column : board) {
        for (const quillbar::CellKind cell : column) {
            rabbits += cell == quillbar::CellKind::Food ? 1 : 0;
            skulls += cell == quillbar::CellKind::Poison ? 1 : 0;
        }
    }
    // The singular or plural comes from the installed translation
    // (installGameTexts), English when no other language is chosen; without
    // one these read "%n rabbit(s)".
    const QString items =
        QCoreApplication::translate("BoardDescription", "%1 and %2 on the board.")
            .arg(QCoreApplication::translate("BoardDescription", "%n rabbit(s)", nullptr, rabbits),
                 QCoreApplication::translate("BoardDescription", "%n skull(s)", nullptr, skulls));
    // Without a length, the head's place and heading are left out, but the items are still told.
    if (snake.length <= 0) {
        return QCoreApplication::translate("BoardDescription", "No first snake; ") + items;
    }
    const QString head =
        QCoreApplication::translate("BoardDescription", "First snake's head at column %1, row %2")
            .arg(snake.headX + 1)
            .arg(snake.headY + 1);
    return head + movingText(snake.heading) +
           QCoreApplication::translate("BoardDescription", ", length %1; ").arg(snake.length) +
           items;
}

void updateBoardDescription(QWidget& board, const quillbar::Game& game) {
    const QString description = describeBoard(game.board(), game.snakeOne());
    // Qt tells listeners of every call, also of one that changes nothing.
    if (description != board.accessibleDescription()) {
        board.setAccessibleDescription(description);
    }
}

}  // namespace quillbar
