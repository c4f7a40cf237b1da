// What the player's language costs at start-up: choosing it from the
// environment, loading its compiled-in translation and installing it, for
// each shipped language, and the same under English, where nothing new is
// loaded. Then the first texts looked up through an installed translation (a
// window's texts are looked up once, when it is made). Prints microseconds;
// asserts nothing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "application.h"
#include "language.h"

using namespace quillbar;

namespace {

const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl",
                                  "pl", "cs", "ru", "uk", "ja",    "zh_CN"};

void removeLanguages() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        if (translator->objectName() != QLatin1String("quillbar-english-texts")) {
            delete translator;  // leaves the application's list
        }
    }
}

// What installGameTexts does beyond English at start-up, under LANG and
// LANGUAGE as a desktop sets them.
void chooseAndInstall(benchmark::State& state, const QByteArray& locale,
                      const QByteArray& languageList) {
    const auto environment = [&](const char* name) {
        if (qstrcmp(name, "LANG") == 0) {
            return locale;
        }
        return qstrcmp(name, "LANGUAGE") == 0 ? languageList : QByteArray();
    };
    for (auto _ : state) {
        const QString language =
            chooseLanguage(wantedLanguages(environment), QStringLiteral(":/i18n"));
        benchmark::DoNotOptimize(installLanguage(*QCoreApplication::instance(), language));
        state.PauseTiming();
        removeLanguages();
        state.ResumeTiming();
    }
}

void BM_StartUpLanguage(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    if (index < 0) {
        state.SetLabel("English (LANG=C.UTF-8)");
        chooseAndInstall(state, "C.UTF-8", "");
        return;
    }
    const QByteArray language(kLanguages[index]);
    state.SetLabel(language.toStdString());
    chooseAndInstall(state, language + ".UTF-8", language);
}
BENCHMARK(BM_StartUpLanguage)->DenseRange(-1, 11)->Unit(benchmark::kMicrosecond);

// Every text of the main window looked up once in an installed language:
// about what setupUi's lookups cost.
void BM_LookUpMainWindowTexts(benchmark::State& state) {
    const QByteArray language(kLanguages[state.range(0)]);
    state.SetLabel(language.toStdString());
    installLanguage(*QCoreApplication::instance(), QString::fromLatin1(language));
    const char* const texts[] = {"Quillbar By Venmaro",
                                 "Player 1 : \"Game Over!\"",
                                 "  Options  ",
                                 "Select Game Level(1-10):",
                                 "No Maze",
                                 "vs. Strong Computer",
                                 "Highest Score:",
                                 "&Help"};
    for (auto _ : state) {
        for (int round = 0; round < 12; ++round) {  // ~100 texts, as in the window
            for (const char* text : texts) {
                benchmark::DoNotOptimize(QCoreApplication::translate("MainWindow", text));
            }
        }
    }
    removeLanguages();
}
BENCHMARK(BM_LookUpMainWindowTexts)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    installGameTexts(app);  // English, as at every start
    removeLanguages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
