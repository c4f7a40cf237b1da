// Which language the game speaks: read from the environment as gettext
// programs read it (modifiers such as @latin included), found among the
// compiled-in translations, and a broken translation refused with one line
// in the log. Then the font that draws each script, which way each language
// reads, and the plural forms of the board's description in languages with
// three of them.
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <memory>

#include "boardaccessibility.h"
#include "game.h"
#include "language.h"

using namespace quillbar;

#ifndef QUILLBAR_PSEUDO_QM
#error "QUILLBAR_PSEUDO_QM must name the pseudo-translation"
#endif
#ifndef QUILLBAR_TRANSLATIONS_DIR
#error "QUILLBAR_TRANSLATIONS_DIR must name ui/translations"
#endif

namespace {

using Environment = std::map<QByteArray, QByteArray>;

// The lines the language's log category writes while it lives.
class LanguageLog {
  public:
    // The message handler is process-wide and the one it replaces is kept in a static member, so
    // only one LanguageLog may live at a time. A second would store this class's own handler as
    // the previous one, and passing on a line of another category would then call itself without
    // end.
    LanguageLog() { previous_ = qInstallMessageHandler(&LanguageLog::handle); }
    ~LanguageLog() { qInstallMessageHandler(previous_); }
    // A copy would put the earlier handler back when it died, while the first object still
    // expected to be catching lines.
    LanguageLog(const LanguageLog&) = delete;
    LanguageLog& operator=(const LanguageLog&) = delete;
    // Static because a Qt message handler is a plain function with no object passed to it. The
    // list outlives each LanguageLog, so lines caught in one test row are still there in the next
    // until someone clears them.
    static QStringList& lines() {
        static QStringList caught;
        return caught;
    }

  private:
    // Sorts by category alone, whatever the message type. A caught line goes into the list and no
    // further, so it does not appear in the test's output.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (qstrcmp(context.category, "quillbar.language") == 0) {
            lines() << text;
        } else if (previous_ != nullptr) {
            // Lines of other categories still reach the handler that was there before, so the test
            // framework goes on reporting them.
            previous_(type, context, text);
        }
    }
    static inline QtMessageHandler previous_ = nullptr;
};

// The plural forms that a shipped .ts gives an entry, as its translator
// wrote them.
QStringList pluralForms(const QString& language, const QString& source) {
    // The directory macro is a string literal, joined to the file name pattern when compiled; "pl"
    // gives quillbar_pl.ts in that directory.
    QFile file(QStringLiteral(QUILLBAR_TRANSLATIONS_DIR "/quillbar_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file gives an empty list, which the caller's check for three forms turns
        // into a test failure.
        return {};
    }
    QXmlStreamReader xml(&file);
    QString current;
    QStringList forms;
    // On malformed XML the reader also reports its end, so the loop stops there and the forms
    // gathered so far are returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            // Remembers the latest source text, to be matched against the numerusform elements
            // after it. This relies on a message giving its source before its translation.
            current = xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && current == source) {
            // Forms are added in file order, so the index in the list is the plural form's number.
            // A source found in two contexts would add both sets, and the list would be longer
            // than the language's number of forms.
            forms << xml.readElementText();
        }
    }
    return forms;
}

// A face's family as fontconfig knows it, in lower case and without the
// foundry that tells apart two fonts of one name ("Nimbus Sans [urw]").
QString familyOf(const QRawFont& face) {
    // Takes the part before the first " [" and lowers it: "Nimbus Sans [urw]" becomes "nimbus
    // sans". A name with no bracket is kept whole. Expected names must be lowered too before they
    // are compared.
    return face.familyName().section(QStringLiteral(" ["), 0, 0).toLower();
}

// Fills the first cells in index order: with n as the board size, cell n + 1 goes to board[1][1].
// The count must not exceed the number of cells, as nothing here checks it.
quillbar::Board boardWithRabbits(int rabbits) {
    quillbar::Board board{};
    for (int cell = 0; cell < rabbits; ++cell) {
        board[static_cast<std::size_t>(cell / quillbar::kBoardSize)]
             [static_cast<std::size_t>(cell % quillbar::kBoardSize)] = quillbar::CellKind::Food;
    }
    return board;
}

}  // namespace

// Lets QTest carry the map in a data column. The alias is needed because the comma in the map's
// own type would split it into two macro arguments.
Q_DECLARE_METATYPE(Environment)

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    // An empty wanted list means English. The rows fix the order LC_ALL, LC_MESSAGES, LANG for
    // finding the locale, and then whether LANGUAGE may replace it.
    void environmentNamesTheWantedLanguages_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("nothing set") << Environment{} << QStringList{};
        QTest::newRow("C") << Environment{{"LANG", "C"}} << QStringList{};
        QTest::newRow("POSIX") << Environment{{"LANG", "POSIX"}} << QStringList{};
        // The codeset does not stop this from being the C locale, and in that locale LANGUAGE has
        // no say, so "de" is not wanted.
        QTest::newRow("C.UTF-8 ignores LANGUAGE")
            << Environment{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}} << QStringList{};
        QTest::newRow("LC_ALL=C over a German LANG")
            << Environment{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}
            << QStringList{};
        QTest::newRow("LANG") << Environment{{"LANG", "de_DE.UTF-8"}} << QStringList{"de_DE.UTF-8"};
        // LANGUAGE takes the place of LANG instead of adding to it, and the empty item between the
        // two colons is dropped: "eo:fr::de" gives three names, not four.
        QTest::newRow("LANGUAGE is a list")
            << Environment{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "eo:fr::de"}}
            << QStringList{"eo", "fr", "de"};
        // With its empty items dropped, LANGUAGE names nothing here, so the locale itself is used.
        QTest::newRow("LANGUAGE of colons only")
            << Environment{{"LANG", "pl_PL.UTF-8"}, {"LANGUAGE", "::"}}
            << QStringList{"pl_PL.UTF-8"};
        QTest::newRow("LC_ALL first") << Environment{{"LC_ALL", "ru_RU.UTF-8"},
                                                     {"LC_MESSAGES", "uk_UA.UTF-8"},
                                                     {"LANG", "de_DE.UTF-8"}}
                                      << QStringList{"ru_RU.UTF-8"};
        // The C in LANG does not matter, because LC_MESSAGES is set and is looked at first.
        QTest::newRow("LC_MESSAGES before LANG")
            << Environment{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}
            << QStringList{"ja_JP.UTF-8"};
        QTest::newRow("empty LC_ALL is not set")
            << Environment{{"LC_ALL", ""}, {"LANG", "cs_CZ.UTF-8"}} << QStringList{"cs_CZ.UTF-8"};
    }

    void environmentNamesTheWantedLanguages() {
        QFETCH(Environment, environment);
        QFETCH(QStringList, wanted);
        // The variables are looked up through a function, so the test answers from its map and
        // leaves the process's real environment alone. A name missing from the map gives an empty
        // value, as an unset variable would.
        QCOMPARE(wantedLanguages([&environment](const char* name) {
                     const auto found = environment.find(name);
                     return found != environment.end() ? found->second : QByteArray();
                 }),
                 wanted);
    }

    // An empty chosen name means the game stays in English. Names are reduced step by step: the
    // codeset goes, then whatever part has no translation of its own, and the modifier counts when
    // one exists for it.
    void firstWantedLanguageWithATranslationIsChosen_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English") << QStringList{} << QString();
        QTest::newRow("language and territory") << QStringList{"de_DE.UTF-8"} << "de";
        QTest::newRow("another territory") << QStringList{"de_AT"} << "de";
        QTest::newRow("with a modifier") << QStringList{"fr_BE.UTF-8@euro"} << "fr";
        QTest::newRow("territory that has its own") << QStringList{"pt_BR.UTF-8"} << "pt_BR";
        QTest::newRow("territory of the language's own") << QStringList{"pt_PT.UTF-8"} << "pt";
        QTest::newRow("language that has a territory of its own") << QStringList{"pt"} << "pt";
        QTest::newRow("Serbian in Latin letters") << QStringList{"sr@latin"} << "sr@latin";
        QTest::newRow("Serbian in Latin letters, as a locale")
            << QStringList{"sr_RS.UTF-8@latin"} << "sr@latin";
        // The territory is dropped but the modifier stays. Dropping both would give "sr", which is
        // a different translation.
        QTest::newRow("Serbian in Latin letters, Montenegro")
            << QStringList{"sr_ME.UTF-8@latin"} << "sr@latin";
        QTest::newRow("Serbian") << QStringList{"sr_RS.UTF-8"} << "sr";
        QTest::newRow("Valencian") << QStringList{"ca@valencia"} << "ca@valencia";
        QTest::newRow("Valencian, as a locale")
            << QStringList{"ca_ES.UTF-8@valencia"} << "ca@valencia";
        QTest::newRow("Catalan") << QStringList{"ca_ES.UTF-8"} << "ca";
        QTest::newRow("a modifier the game lacks") << QStringList{"ca_ES@euro"} << "ca";
        QTest::newRow("Simplified Chinese") << QStringList{"zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("Chinese") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh_SG.UTF-8"} << "zh_CN";
        QTest::newRow("Traditional Chinese") << QStringList{"zh_TW"} << "zh_TW";
        QTest::newRow("Traditional Chinese, as a locale") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
        // Here dropping the territory is not enough: plain "zh" leads to Simplified Chinese, while
        // Hong Kong and Macao must get the Traditional translation.
        QTest::newRow("Chinese of Hong Kong") << QStringList{"zh_HK.UTF-8"} << "zh_TW";
        QTest::newRow("Chinese of Macao") << QStringList{"zh_MO"} << "zh_TW";
        QTest::newRow("Japanese in another codeset") << QStringList{"ja_JP.eucJP"} << "ja";
        QTest::newRow("Arabic") << QStringList{"ar_EG.UTF-8"} << "ar";
        QTest::newRow("Uyghur") << QStringList{"ug_CN.UTF-8"} << "ug";
        QTest::newRow("Maithili") << QStringList{"mai_IN.UTF-8"} << "mai";
        QTest::newRow("falls back along the list") << QStringList{"vi", "fa_IR", "uk"} << "uk";
        // The game's own texts are English, so English in the list is a match and ends the search.
        // "he" is passed over for lack of a translation, "en_GB" stops it, and "de" is not
        // reached.
        QTest::newRow("English in the list stops there")
            << QStringList{"he", "en_GB", "de"} << QString();
        QTest::newRow("English with a modifier stops there")
            << QStringList{"en@shaw", "de"} << QString();
        QTest::newRow("nothing the game has") << QStringList{"vi", "th_TH.UTF-8"} << QString();
    }

    void firstWantedLanguageWithATranslationIsChosen() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(wanted, QStringLiteral(":/i18n")), chosen);
    }

    void brokenTranslationLeavesTheGameInEnglishWithOneLogLine_data() {
        // 0, 16 and 24 are real byte counts; 1, -1 and -2 are codes, so 1 means half the file and
        // not one byte.
        QTest::addColumn<int>("keptBytes");  // of a good file; -1: not a translation at all
        QTest::newRow("empty") << 0;
        QTest::newRow("its signature only") << 16;
        QTest::newRow("cut in its first block") << 24;
        QTest::newRow("cut in half") << 1;
        QTest::newRow("its last byte missing") << -2;
        QTest::newRow("not a translation") << -1;
    }

    void brokenTranslationLeavesTheGameInEnglishWithOneLogLine() {
        QFETCH(int, keptBytes);
        QFile good(QStringLiteral(QUILLBAR_PSEUDO_QM));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QByteArray bytes = good.readAll();
        if (keptBytes == -1) {
            // Keeps the good file's length, so that only the contents are wrong.
            bytes = QByteArray(bytes.size(), 'x');
        } else if (keptBytes == -2) {
            bytes.chop(1);
        } else if (keptBytes == 1) {
            bytes.truncate(bytes.size() / 2);
        } else {
            bytes.truncate(keptBytes);
        }
        // The folder and the broken file in it are deleted when this row ends.
        const QTemporaryDir folder;
        QFile broken(folder.filePath(QStringLiteral("quillbar_xx.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(bytes);
        // Closing writes out what is still buffered, so the file is complete before the code under
        // test reads it.
        broken.close();

        // Choosing goes by the file's presence and does not look at its contents, so the broken
        // translation is still chosen. Refusing it is the job of installLanguage below.
        QCOMPARE(chooseLanguage({QStringLiteral("xx_XX.UTF-8")}, folder.path()),
                 QStringLiteral("xx"));
        const LanguageLog log;
        // Lines caught by earlier rows are still in the static list and would spoil the count of
        // one.
        LanguageLog::lines().clear();
        QVERIFY(
            !installLanguage(*QCoreApplication::instance(), QStringLiteral("xx"), folder.path()));
        QCOMPARE(LanguageLog::lines().size(), 1);
        QVERIFY2(LanguageLog::lines().first().contains(broken.fileName()),
                 qPrintable(LanguageLog::lines().first()));
        QCOMPARE(installedLanguage(*QCoreApplication::instance()), QString());
        // With no translation installed, translate gives back the source text.
        QCOMPARE(QCoreApplication::translate("MainWindow", "Resume"), QStringLiteral("Resume"));
    }

    // The letters of each script come from the font the game chose for it,
    // one that scripts/deps.sh installs, never from whatever font the system
    // would fall back to: Traditional Chinese from a Traditional face, not
    // from the Simplified one's glyph forms.
    void eachScriptIsDrawnWithItsOwnFont_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("font");
        const QString traditional = QStringLiteral("遊戲結束說");
        QTest::newRow("Traditional Chinese") << "zh_TW" << traditional << "AR PL UMing TW";
        QTest::newRow("Chinese of Hong Kong") << "zh_HK" << traditional << "AR PL UMing TW";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "游戏结束说"
                                            << "WenQuanYi Micro Hei";
        QTest::newRow("Japanese") << "ja"
                                  << "ゲーム終了"
                                  << "IPAGothic";
        QTest::newRow("Korean") << "ko"
                                << "게임끝"
                                << "WenQuanYi Micro Hei";
        QTest::newRow("Arabic") << "ar"
                                << "انتهتاللعبة"
                                << "DejaVu Sans";
        QTest::newRow("Uyghur") << "ug"
                                << "ئويۇنتۈگىدى"
                                << "DejaVu Sans";
        QTest::newRow("Georgian") << "ka"
                                  << "თამაში"
                                  << "DejaVu Sans";
        QTest::newRow("Khmer") << "km"
                               << "ល្បែង"
                               << "Noto Sans Khmer UI";
        QTest::newRow("Marathi") << "mr"
                                 << "खेळ"
                                 << "FreeSans";
        QTest::newRow("Maithili") << "mai"
                                  << "खेल"
                                  << "FreeSans";
        QTest::newRow("Malayalam") << "ml"
                                   << "കളി"
                                   << "Noto Sans Malayalam UI";
        QTest::newRow("Kazakh's own letters") << "kk"
                                              << "әғқңөұүһ"
                                              << "Nimbus Sans";
        QTest::newRow("Greek") << "el"
                               << "Παιχνίδι"
                               << "Liberation Sans";
        QTest::newRow("Cyrillic") << "bg"
                                  << "Играта"
                                  << "Liberation Sans";
    }

    void eachScriptIsDrawnWithItsOwnFont() {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        QFETCH(QString, font);
        substituteFonts(language);
        // Qt keeps the fonts it has found for a family at a size: each row
        // asks for a size of its own, so that it meets its language's
        // stand-ins.
        static int size = 11;
        QFont layoutFont(QStringLiteral("MS Sans Serif"));
        // The counter is static and goes on from row to row: the first row run uses 11 pixels, the
        // next 12.
        layoutFont.setPixelSize(size++);
        QTextLayout layout(letters, layoutFont);
        // A text layout has no glyphs to give until a line has been made between beginLayout and
        // endLayout.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList drawnWith;
        // Text drawn with more than one font comes back as separate runs, so a single letter taken
        // from another font shows up here.
        for (const QGlyphRun& run : layout.glyphRuns()) {
            QVERIFY(!run.glyphIndexes().contains(0));  // no empty box
            drawnWith << familyOf(run.rawFont());
        }
        // The empty name, which stands for English, is set before the comparison because a failing
        // QCOMPARE leaves the function at once.
        substituteFonts(QString());
        // Several runs may share a font. Two runs of "freesans" shrink to one entry and pass,
        // while "freesans" and "dejavu sans" stay two and fail.
        drawnWith.removeDuplicates();
        QCOMPARE(drawnWith, QStringList{font.toLower()});
    }

    void languageReadsInItsDirection_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("English") << QString() << Qt::LeftToRight;
        QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
        QTest::newRow("Uyghur") << "ug" << Qt::RightToLeft;
        // The direction follows from the language itself, not from whether a translation for it
        // exists.
        QTest::newRow("Hebrew, which the game lacks") << "he" << Qt::RightToLeft;
        QTest::newRow("German") << "de" << Qt::LeftToRight;
        QTest::newRow("Serbian in Latin letters") << "sr@latin" << Qt::LeftToRight;
        QTest::newRow("Traditional Chinese") << "zh_TW" << Qt::LeftToRight;
        QTest::newRow("Kazakh") << "kk" << Qt::LeftToRight;
    }

    void languageReadsInItsDirection() {
        QFETCH(QString, language);
        QFETCH(Qt::LayoutDirection, direction);
        QCOMPARE(readingDirection(language), direction);
    }

    // The language installed is known by the name it was chosen by, modifier
    // and all, whatever its file calls itself.
    void installedLanguageKeepsItsModifier_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Serbian in Latin letters") << "sr@latin";
        QTest::newRow("Valencian") << "ca@valencia";
        QTest::newRow("Traditional Chinese") << "zh_TW";
    }

    void installedLanguageKeepsItsModifier() {
        QFETCH(QString, language);
        QVERIFY(installLanguage(*QCoreApplication::instance(), language));
        // Read before the translators are deleted, since afterwards none would be installed.
        const QString installed = installedLanguage(*QCoreApplication::instance());
        // Relies on the translators being children of the application. findChildren returns a list
        // of its own, so deleting them during the loop does not disturb it. They go before the
        // comparison, so a failure does not leave a language installed for later rows.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            delete translator;  // leaves the application's list
        }
        QCOMPARE(installed, language);
    }

    // A language whose translator gave three plural forms uses each where the
    // language's rule says: Polish and Russian differ at 21.
    void boardCountsUseTheLanguagesPluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("form");  // 0: one, 1: few, 2: many
        // Each pair is a count and the index of its form. 21 takes "many" in Polish but "one" in
        // Russian, while 22 takes "few" in both.
        const std::map<int, int> polish{{0, 2}, {1, 0}, {2, 1}, {5, 2}, {21, 2}, {22, 1}};
        const std::map<int, int> russian{{0, 2}, {1, 0}, {2, 1}, {5, 2}, {21, 0}, {22, 1}};
        for (const auto& [language, table] : {std::pair{"pl", polish}, std::pair{"ru", russian}}) {
            for (const auto& [count, form] : table) {
                // Gives each row a name of its own, such as "pl 21".
                QTest::addRow("%s %d", language, count) << language << count << form;
            }
        }
    }

    void boardCountsUseTheLanguagesPluralForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(int, form);
        // The expected wording is read from the translator's file, so a reworded translation needs
        // no change here.
        const QStringList forms = pluralForms(language, QStringLiteral("%n rabbit(s)"));
        // Also guards the index below: form runs from 0 to 2, so three entries must be there.
        QCOMPARE(forms.size(), 3);
        QVERIFY(installLanguage(*QCoreApplication::instance(), language));
        // Works on a copy, because replace changes the string in place and the list is const. For
        // 22, the "few" form has its %n turned into "22".
        const QString expected =
            QString(forms[form]).replace(QLatin1String("%n"), QString::number(count));
        // The description is made while the language is installed, and checked only after the
        // translators are gone.
        const QString description = describeBoard(boardWithRabbits(count), quillbar::SnakeView{});
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            delete translator;  // leaves the application's list
        }
        // Looks for the phrase inside the text, since the description may say more than the number
        // of rabbits.
        QVERIFY2(description.contains(expected),
                 qPrintable(description + QStringLiteral(" lacks ") + expected));
    }
};

// Runs the tests with a GUI application object, which the font and text layout test needs.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
