// The resume the service writes while it imports a file, as its preview events bring it: a
// fenced JSON object cut anywhere, read forgivingly, and folded from pieces.

#include "domain/models/interview/partial_json_reader.h"
#include "domain/models/interview/resume_import_preview_parser.h"
#include "domain/models/interview/resume_import_preview_state.h"
#include "fuzz_input.h"
#include "ui/resume/import_screen/resume_import_live_preview.h"

namespace {

using vantoro::ResumeImportPreviewState;

vantoro::ResumeImportPreviewStreamEvent piece(qint64 sequence, QString delta)
{
    return {.eventId = QString::number(sequence),
            .preview = {.kind = vantoro::ResumeImportPreviewKind::delta,
                        .generation = 1,
                        .sequence = sequence,
                        .delta = std::move(delta)}};
}

// The text folded from pieces whose lengths its own characters pick is the text again, and a
// second event onto a state folded earlier leaves the later states as they were.
void expectFoldedWhole(const QString& text)
{
    ResumeImportPreviewState::Ptr state = ResumeImportPreviewState::initial();
    ResumeImportPreviewState::Ptr middle = state;
    qint64 sequence = 0;
    for (qsizetype position = 0; position < text.size();) {
        const qsizetype length = std::min<qsizetype>(text[position].unicode() % 16 + 1, text.size() - position);
        state = ResumeImportPreviewState::reduce(state, piece(++sequence, text.sliced(position, length)));
        position += length;
        if (position <= text.size() / 2)
            middle = state;
    }
    const ResumeImportPreviewState::Ptr branch
        = ResumeImportPreviewState::reduce(middle, piece(middle->sequence() + 1, u"\u2028"_qs));
    const QStringView whole = QStringView(text).first(std::min(text.size(), ResumeImportPreviewState::kMaxTextLength));
    if (state->text() != whole)
        __builtin_trap();
    if (middle != ResumeImportPreviewState::initial()
        && branch->text() != QString(middle->text().toString() + u"\u2028"_qs))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    static const ResumeImportPreviewTitles titles = resumeImportPreviewTitles(u"en"_qs);
    const QString text = fuzz::textOf(data, size);
    static_cast<void>(ResumeImportPreviewParser::tryParse(text, titles));
    // The reader on its own, also where no fence or brace comes first.
    static_cast<void>(PartialJsonReader(text).readRootObject());
    expectFoldedWhole(text);
    return 0;
}
