// The import screen's work for one preview notification while the service writes a resume:
// folding the new piece, reading the text into a partial resume and handing it to the resume
// view, at 16 and 256 KB of text, beside reading the same text alone.

#include "domain/models/interview/resume_import_preview_parser.h"
#include "domain/models/interview/resume_import_preview_state.h"
#include "support/ratio_reporter.h"
#include "ui/resume/import_screen/resume_import_live_preview.h"
#include "ui/resume/view/resume_view_controller.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace vantoro {
namespace {

using State = ResumeImportPreviewState;

QString workItem(int i)
{
    return uR"({"company":"星河科技有限公司 )"_qs + QString::number(i)
        + uR"(","position":"高级后端工程师","duration":"2019.03 - 2023.06","location":"上海",)"
          uR"("description":"负责支付系统的架构设计与性能优化，日均处理订单 1200 万笔。\n- 主导从单体到微服务的迁移，)"
          uR"(接口延迟降低 45%；\n- 设计对账服务，差错率降至 0.01% 以下。Led a team of 6 engineers."})"_qs;
}

// A resume as the model writes it, about `bytes` of UTF-8 so far, cut inside its summary, which
// every further piece lengthens.
QString textSoFar(qsizetype bytes)
{
    QString text = uR"(```json
{"personal_info":{"name":"李明","phone":"+86 138 0000 0000","email":"li.ming@example.com"},)"
                   uR"("skills":["C++","Go","Kubernetes","PostgreSQL"],"professional_experience":[)"_qs;
    const QString tail = uR"(],"summary":"八年后端开发经验，熟悉分布式系统)"_qs;
    qsizetype size = (text + tail).toUtf8().size();
    for (int i = 0; size < bytes; ++i) {
        const QString item = (i > 0 ? u","_qs : QString()) + workItem(i);
        text += item;
        size += item.toUtf8().size();
    }
    return text + tail;
}

State::Ptr folded(const QString& text)
{
    const State::Ptr started = State::reduce(
        State::initial(), {.eventId = u"1-0"_qs, .preview = {.kind = ResumeImportPreviewKind::reset, .generation = 1}});
    return State::reduce(
        started,
        {.eventId = u"1-1"_qs,
         .preview = {.kind = ResumeImportPreviewKind::delta, .generation = 1, .sequence = 1, .delta = text}});
}

// Two pieces taken in turn, so that every notification brings a text the screen has not read.
std::array<ResumeImportPreviewStreamEvent, 2> nextPieces()
{
    const auto piece = [](const QString& delta) {
        return ResumeImportPreviewStreamEvent{
            .eventId = u"1-2"_qs,
            .preview = {.kind = ResumeImportPreviewKind::delta, .generation = 1, .sequence = 2, .delta = delta}};
    };
    return {piece(u"与高并发场景"_qs), piece(u"，擅长性能调优"_qs)};
}

void screenRefresh(benchmark::State& state)
{
    const State::Ptr base = folded(textSoFar(state.range(0)));
    const auto pieces = nextPieces();
    const ResumeImportPreviewTitles titles = resumeImportPreviewTitles(u"zh"_qs);
    ResumeImportLivePreview preview;
    // The read-only view the screen hands each new partial resume, as the screen makes it.
    ResumeViewController view(Resume{}, nullptr, {});
    std::size_t turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        const State::Ptr next = State::reduce(base, pieces[turn++ % 2]);
        if (preview.refresh(next.get(), titles) && preview.hasVisible())
            view.setResume(*preview.visible());
    }
    if (view.name().isEmpty())
        state.SkipWithError("no partial resume was shown");
}
BENCHMARK(screenRefresh)->Arg(16 << 10)->Arg(256 << 10)->Repetitions(5);

// The floor: reading texts of the same length alone.
void parseAlone(benchmark::State& state)
{
    const std::array<QString, 2> texts{textSoFar(state.range(0)) + u"与高并发场景"_qs,
                                       textSoFar(state.range(0)) + u"，擅长性能调优"_qs};
    const ResumeImportPreviewTitles titles = resumeImportPreviewTitles(u"zh"_qs);
    std::size_t turn = 0;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ResumeImportPreviewParser::tryParse(texts[turn++ % 2], titles));
}
BENCHMARK(parseAlone)->Arg(16 << 10)->Arg(256 << 10)->Repetitions(5);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // The view loads avatars with the app's network objects.
    QCoreApplication application(argc, argv);
    std::vector<vantoro::bench::Ratio> ratios;
    for (const char* size : {"16384", "262144"}) {
        ratios.push_back({std::string("screen refresh against tryParse alone, ") + size + " bytes (goal 1.5x at most)",
                          std::string("screenRefresh/") + size, std::string("parseAlone/") + size});
    }
    return vantoro::bench::runWithRatios(argc, argv, std::move(ratios));
}
