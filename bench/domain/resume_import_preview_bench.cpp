// The resume import's live preview: reading the text that has arrived into a partial resume,
// beside the project's strict JSON parser on the same complete text, at 4, 64 and 256 KB;
// folding one more streamed piece into 256 KB of text, beside a plain copy of that text; and
// folding a whole preview that arrives one character a piece, whose cost must grow linearly.

#include "domain/models/interview/resume_import_preview_parser.h"
#include "domain/models/interview/resume_import_preview_state.h"
#include "support/ratio_reporter.h"
#include "utils/bounded_json.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vantoro {
namespace {

const ResumeImportPreviewTitles kTitles{.educationTitle = u"教育经历"_qs,
                                        .experienceTitle = u"工作经历"_qs,
                                        .listSeparator = u" · "_qs,
                                        .personalInfoTitle = u"个人信息"_qs,
                                        .projectsTitle = u"项目经历"_qs,
                                        .skillsTitle = u"技能"_qs,
                                        .summaryTitle = u"个人简介"_qs};

QString experience(int i)
{
    return uR"({"company":"星河科技有限公司 )"_qs + QString::number(i)
        + uR"(","position":"高级后端工程师","duration":"2019.03 - 2023.06","location":"上海",)"
          uR"("description":"负责支付系统的架构设计与性能优化，\"日均\"处理订单 1200 万笔。\n- 主导从单体到微服务的迁移，)"
          uR"(接口延迟降低 45%；\n- 设计对账服务，差错率降至 0.01% 以下。Led a team of 6 engineers."})"_qs;
}

// A resume as the model writes it, fenced, its work history long enough to make the text
// about `bytes` of UTF-8.
QString fencedResume(qsizetype bytes)
{
    const QString head
        = uR"({"personal_info":{"name":"李明","phone":"+86 138 0000 0000","email":"li.ming@example.com",)"
          uR"("other":"上海 · github.com/liming"},"summary":"八年后端开发经验，熟悉分布式系统与高并发场景。",)"
          uR"("skills":["C++","Go","Kubernetes","PostgreSQL","Kafka","系统设计"],)"
          uR"("education":[{"institution":"复旦大学","location":"上海","degree_program":"计算机科学 硕士",)"
          uR"("duration":"2012 - 2015","description":"研究方向：分布式存储"}],"professional_experience":[)"_qs;
    const QString tail
        = uR"(],"projects":[{"name":"实时风控平台","description":"基于 Flink 的规则引擎，毫秒级拦截。",)"
          uR"("duration":"2021","role":"负责人","location":"上海"}],)"
          uR"("custom_sections":[{"section_title":"证书","section_content":"AWS Solutions Architect"}]})"_qs;
    QString json = head;
    qsizetype size = (head + tail).toUtf8().size();
    for (int i = 0; size < bytes; ++i) {
        const QString item = (i > 0 ? u","_qs : QString()) + experience(i);
        json += item;
        size += item.toUtf8().size();
    }
    return u"```json\n"_qs + json + tail + u"\n```"_qs;
}

void previewParse(benchmark::State& state)
{
    const QString text = fencedResume(state.range(0));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ResumeImportPreviewParser::tryParse(text, kTitles));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(previewParse)->Arg(4 << 10)->Arg(64 << 10)->Arg(256 << 10)->Repetitions(5);

// The floor: the strict parser on the same JSON, already in UTF-8 and without its fence.
void boundedJsonParse(benchmark::State& state)
{
    const QByteArray json = ResumeImportPreviewParser::stripJsonFence(fencedResume(state.range(0))).toUtf8();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(parseBoundedJson(json, u"The preview"));
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(boundedJsonParse)->Arg(4 << 10)->Arg(64 << 10)->Arg(256 << 10)->Repetitions(5);

// 256 KB of the resume's text folded, with room left under the cap for the piece.
ResumeImportPreviewState::Ptr foldedState(const QString& text)
{
    using State = ResumeImportPreviewState;
    const State::Ptr started = State::reduce(
        State::initial(), {.eventId = u"1-0"_qs, .preview = {.kind = ResumeImportPreviewKind::reset, .generation = 1}});
    return State::reduce(
        started,
        {.eventId = u"1-1"_qs,
         .preview = {.kind = ResumeImportPreviewKind::delta, .generation = 1, .sequence = 1, .delta = text}});
}

QString foldedText()
{
    return fencedResume(1 << 20).first(ResumeImportPreviewState::kMaxTextLength - (4 << 10));
}

// Each piece onto the latest state, as the coordinator folds them; the text starts over,
// untimed, before it reaches the cap.
void reduceDelta(benchmark::State& state)
{
    const QString text = foldedText();
    ResumeImportPreviewState::Ptr folded = foldedState(text);
    ResumeImportPreviewStreamEvent piece{.eventId = u"1-2"_qs,
                                         .preview = {.kind = ResumeImportPreviewKind::delta,
                                                     .generation = 1,
                                                     .sequence = 2,
                                                     .delta = u"，接口延迟降低 45%；\\n- 设计对账服务"_qs}};
    for ([[maybe_unused]] auto _ : state) {
        folded = ResumeImportPreviewState::reduce(folded, piece);
        ++piece.preview.sequence;
        if (folded->text().size() + piece.preview.delta->size() > ResumeImportPreviewState::kMaxTextLength) {
            state.PauseTiming();
            folded = foldedState(text);
            piece.preview.sequence = 2;
            state.ResumeTiming();
        }
    }
    state.counters["folded_units"] = static_cast<double>(folded->text().size());
}
BENCHMARK(reduceDelta)->Repetitions(5);

// The floor: one copy of the folded text.
void copyFolded(benchmark::State& state)
{
    const QString text = foldedText();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(QString(text.constData(), text.size()));
}
BENCHMARK(copyFolded)->Repetitions(5);

// A preview of `n` one-character pieces, as a model that streams single characters sends it,
// folded from the start: linear in n only when each piece costs itself, not the text so far.
void foldOneCharacterPieces(benchmark::State& state)
{
    const QString text = fencedResume(state.range(0) * 4).first(state.range(0));
    std::vector<ResumeImportPreviewStreamEvent> pieces;
    pieces.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        pieces.push_back({.eventId = u"1-"_qs + QString::number(i + 1),
                          .preview = {.kind = ResumeImportPreviewKind::delta,
                                      .generation = 1,
                                      .sequence = i + 1,
                                      .delta = QString(text[i])}});
    }
    for ([[maybe_unused]] auto _ : state) {
        ResumeImportPreviewState::Ptr folded = ResumeImportPreviewState::initial();
        for (const ResumeImportPreviewStreamEvent& piece : pieces)
            folded = ResumeImportPreviewState::reduce(folded, piece);
        benchmark::DoNotOptimize(folded);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(foldOneCharacterPieces)
    ->RangeMultiplier(4)
    ->Range(1 << 12, ResumeImportPreviewState::kMaxTextLength)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    std::vector<vantoro::bench::Ratio> ratios;
    for (const char* size : {"4096", "65536", "262144"}) {
        ratios.push_back({std::string("tryParse against parseBoundedJson, ") + size + " bytes",
                          std::string("previewParse/") + size, std::string("boundedJsonParse/") + size});
    }
    ratios.push_back({"tryParse, 256 KB against 4 KB (64x the text)", "previewParse/262144", "previewParse/4096"});
    ratios.push_back({"reduce of one piece onto 256 KB against a copy of it", "reduceDelta", "copyFolded"});
    return vantoro::bench::runWithRatios(argc, argv, std::move(ratios));
}
