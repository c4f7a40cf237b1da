/*
 * Defines the lcDesktop category, with info and debug messages off by default.
 */
#include "desktoplog.h"

namespace quillbar {

Q_LOGGING_CATEGORY(lcDesktop, "quillbar.desktop", QtWarningMsg)

}  // namespace quillbar
