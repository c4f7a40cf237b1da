#include "formatslog.h"

namespace quillbar {

// Warnings and information are written unless the rules turn them off.
Q_LOGGING_CATEGORY(lcFormats, "quillbar.formats", QtInfoMsg)

}  // namespace quillbar
