#include "desktoplog.h"

Q_LOGGING_CATEGORY(lcDesktop, "quillbar.desktop", QtWarningMsg)
