// The windows' log: where each window was placed and what the window manager
// said of its frame, and the errors that were reported in a message box. Only
// its warnings show unless asked for (QT_LOGGING_RULES="quillbar.desktop=true").
#pragma once

#include <QLoggingCategory>

namespace quillbar {

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)

}  // namespace quillbar
