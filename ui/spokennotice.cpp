/*
 * Announces by changing the accessible name between a hide and a show, so even repeated words
 * cause a new appearance.
 */
#include "spokennotice.h"

#include "boardaccessibility.h"

namespace quillbar {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero size leaves nothing to see while shown.
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::announce(const QString& words) {
    hide();
    setAccessibleName(words);
    show();
}

void SpokenNotice::withdraw() {
    hide();
}

}  // namespace quillbar
