// The log of the file readers: why a picture or a sound file was refused
// (its name, the system's reason, the check that failed). Nothing is written
// there while files read well. See it with, for example,
// QT_LOGGING_RULES="quillbar.formats*=true".
#pragma once

#include <QLoggingCategory>

namespace quillbar {

Q_DECLARE_LOGGING_CATEGORY(lcFormats)

}  // namespace quillbar
