// The import review with 200 candidates of 1,000-character answers: one keystroke in an answer
// (the limit, the change check and the code-point count) beside comparing all those texts once
// with what was extracted; and opening the review, its drafts and its view laid out and drawn,
// against one 60 Hz frame.

#include "support/frame_share_reporter.h"
#include "support/memory_preference_store.h"
#include "support/ratio_reporter.h"
#include "support/refusing_knowledge_repository.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "ui/knowledge_base/review/knowledge_import_review_model.h"
#include "utils/clock.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>

namespace vantoro {
namespace {

// Three benchmarks draw on the same recipe for equally long answers. The keystroke case edits one
// draft in the middle and asks whether anything changed, while the comparison case walks two
// separately built lists; the ratio reporter sets the first against the second. The opening case
// puts a fresh model over stub services, hands it to the review component and grabs the window, so
// each pass ends with a drawn image. main prepares the platform and the translations before any
// benchmark runs, then wraps the given reporter twice.
constexpr int kCandidates = 200;

// A fresh buffer each call, so comparisons read every character.
QString answerText(QChar middle = u'答')
{
    QString text(1'000, u'答');
    // With the default this writes the character already there and the text stays uniform. With
    // 'x' it differs only at index 500, behind 500 equal characters.
    text[500] = middle;
    return text;
}

KnowledgeImportBatch reviewedBatch()
{
    KnowledgeImportBatch batch{.id = 31, .status = KnowledgeImportBatchStatus::succeeded};
    for (int i = 0; i < kCandidates; ++i)
        batch.candidates.append(
            {u"问题 "_qs + QString::number(i), answerText(), u"evidence, p. "_qs + QString::number(i)});
    return batch;
}

void keystrokeInAnswer(benchmark::State& state)
{
    KnowledgeImportReviewDrafts drafts(reviewedBatch().candidates);
    // The first text differs from the extracted answer and the second equals it, so the edits
    // alternate between making a change and taking it back, and no edit repeats the one before it.
    const QString typed[2] = {answerText(u'x'), answerText()};
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drafts.editAnswer(kCandidates / 2, typed[next]));
        benchmark::DoNotOptimize(drafts.hasChanges());
        next = 1 - next;
    }
}
BENCHMARK(keystrokeInAnswer)->Unit(benchmark::kMicrosecond);

void compareTextsOnce(benchmark::State& state)
{
    QList<QString> shown;
    QList<QString> extracted;
    for (int i = 0; i < kCandidates; ++i) {
        shown.append(answerText());
        extracted.append(answerText());
    }
    for (auto _ : state) {
        // Every pair matches, so no comparison can stop early: equal ends at 200 after 200 pairs
        // of 1,000 characters.
        int equal = 0;
        for (int i = 0; i < kCandidates; ++i)
            equal += shown.at(i) == extracted.at(i) ? 1 : 0;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(compareTextsOnce)->Unit(benchmark::kMicrosecond);

// Services the review does not reach while it opens.
struct Unreached final : public DialogPresenter, public NotificationManager {
    QCoro::Task<QVariant> showDialog(DialogRoute /*route*/) override { co_return QVariant(); }
    void showErrorToast(const QString& /*message*/) override { }
    void showInfoToast(const QString& /*message*/) override { }
    TopSnackBarController showTopSnackBar(std::chrono::seconds /*duration*/, const QString& /*message*/,
                                          const QString& /*title*/, std::function<void()> /*onTap*/) override
    {
        return TopSnackBarController([] {});
    }
    void showMessageBar(const QString& /*message*/) override { }
};

void openReview(benchmark::State& state)
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_qs);
    // Made once, outside the loop, so the timings cover creating the view's objects but not
    // loading its QML.
    QQmlComponent component(
        &engine, QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/review/KnowledgeImportReviewWorkspace.qml"_qs));
    QQuickWindow window;
    window.resize(900, 680);
    window.show();
    Unreached services;
    test::RefusingKnowledgeRepository repository;
    test::MemoryPreferenceStore preferences;
    SystemClock clock;
    KnowledgeImportViewModel imports({.repository = repository, .preferences = preferences, .clock = clock});
    const KnowledgeImportBatch batch = reviewedBatch();
    for (auto _ : state) {
        // Declared before the view, which holds a pointer to it: at the end of each pass the view
        // is destroyed first, while its model still exists.
        KnowledgeImportReviewModel review({.dialogs = services, .notifications = services}, imports, batch);
        std::unique_ptr<QObject> view(
            component.createWithInitialProperties({{u"viewModel"_qs, QVariant::fromValue(&review)}}));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        // This sets only the visual parent. The unique_ptr still owns the item, and deleting it
        // takes it out of the window before the next pass.
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        // Grabbing renders the scene before it returns, which brings layout and drawing into the
        // timed pass without running an event loop.
        benchmark::DoNotOptimize(window.grabWindow());
    }
}
BENCHMARK(openReview)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // Must precede the application object, which chooses its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The texts a user reads, so the review lays out what it shows.
    QTranslator texts;
    // Installing does not pass ownership, so the translator has to live as long as the run. If
    // loading fails, the run goes on with untranslated texts.
    if (texts.load(u":/i18n/vantoro_zh.qm"_qs))
        QCoreApplication::installTranslator(&texts);
    std::vector<vantoro::bench::Ratio> ratios = {
        {"one keystroke in a review of 200 candidates against comparing their answers once", "keystrokeInAnswer",
         "compareTextsOnce"},
    };
    return vantoro::bench::runWithReporter(
        argc, argv, [&ratios](std::unique_ptr<benchmark::BenchmarkReporter> inner, bool console) {
            auto withRatios = std::make_unique<vantoro::bench::RatioReporter>(std::move(inner), console, ratios);
            return std::make_unique<vantoro::bench::FrameShareReporter>(std::move(withRatios), console,
                                                                        std::vector<std::string>{"openReview"});
        });
}
