// Read by lupdate only, never compiled: the texts of Qt's own that the game
// shows, so that each language's file of the game carries them and the game
// needs no translation of Qt itself.
//
// "quillbar --help" and a wrong command line (QCommandLineParser::helpText
// and its errors):
QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")
QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")
QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")
QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'.")
QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1.")
QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")
QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")
// The error report's button:
QT_TRANSLATE_NOOP("QPlatformTheme", "OK")
