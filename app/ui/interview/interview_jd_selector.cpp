/*
 * Lists the finished job-description analyses in a dialog and turns the value the dialog closes
 * with into a choice. The model starts loading as it is constructed; load() then replaces the rows
 * and reports through changed(). The dialog answers with a row index, which resultOf() looks up in
 * those same rows, so it must be asked while the model is alive.
 */
#include "ui/interview/interview_jd_selector.h"

#include "utils/detached.h"
#include "utils/dialog_presenter.h"

#include <QPointer>
#include <QUrl>

namespace vantoro {

QList<InterviewJdSelectorRow> interviewJdSelectorRows(const QList<JdAnalysisAttemptSummary>& attempts,
                                                      const std::optional<InterviewJdAttachment>& current)
{
    QList<InterviewJdSelectorRow> rows;
    bool currentListed = false;
    for (const JdAnalysisAttemptSummary& attempt : attempts) {
        if (attempt.status != JdAnalysisAttemptStatus::succeeded)
            continue;
        const bool selected = current && current->attemptId == attempt.attemptId;
        currentListed = currentListed || selected;
        rows.append({.attachment = {.attemptId = attempt.attemptId, .title = attempt.title}, .selected = selected});
    }
    // An attachment whose analysis is gone or not finished still gets a row, first and selected,
    // so the user can see and keep it.
    if (current && !currentListed)
        rows.prepend({.attachment = *current, .missingFromList = true, .selected = true});
    return rows;
}

InterviewJdSelectorModel::InterviewJdSelectorModel(JdAnalysisListReader readList,
                                                   std::optional<InterviewJdAttachment> current, QObject* parent)
    : QObject(parent)
    , m_readList(std::move(readList))
    , m_current(std::move(current))
{
    retry();
}

QVariantList InterviewJdSelectorModel::rowMaps() const
{
    QVariantList maps;
    for (const InterviewJdSelectorRow& row : m_rows) {
        maps << QVariantMap{{u"title"_qs, row.attachment.title},
                            {u"missingFromList"_qs, row.missingFromList},
                            {u"selected"_qs, row.selected}};
    }
    return maps;
}

void InterviewJdSelectorModel::retry()
{
    runDetached(this, load());
}

QCoro::Task<void> InterviewJdSelectorModel::load()
{
    // Taken before the wait: if retry() runs meanwhile, this number is out of date and the older
    // answer is dropped below.
    const quint64 generation = m_loads.next();
    m_loading = true;
    m_failed = false;
    // The old rows go at once, so an index sent while loading finds no row and counts as no
    // choice.
    m_rows.clear();
    emit changed();
    QPointer<InterviewJdSelectorModel> self(this);
    const Result<JdAnalysisAttemptList> all = co_await m_readList();
    // The pointer is tested first, since m_loads may be read only while the model exists.
    if (!self || !m_loads.isCurrent(generation))
        co_return;
    m_loading = false;
    // After a failure the rows stay empty, and only this flag tells that apart from a user without
    // finished analyses.
    m_failed = all.error();
    if (all.ok())
        m_rows = interviewJdSelectorRows(all.value().attempts, m_current);
    emit changed();
}

std::optional<InterviewJdSelectorResult> InterviewJdSelectorModel::resultOf(const QVariant& closedWith) const
{
    // Tested before the conversion to a number, which "create" would fail and so pass for a
    // dismissal.
    if (closedWith.typeId() == QMetaType::QString && closedWith.toString() == u"create")
        return InterviewJdCreateRequested{};
    bool isIndex = false;
    const int index = closedWith.toInt(&isIndex);
    // Covers a dismissal, a value that is no number, and an index outside the rows.
    if (!closedWith.isValid() || !isIndex || index < 0 || index >= m_rows.size())
        return std::nullopt;
    return InterviewJdSelected{m_rows.at(index).attachment};
}

QCoro::Task<std::optional<InterviewJdSelectorResult>>
showInterviewJdSelectorDialog(DialogPresenter& dialogs, JdAnalysisListReader readList,
                              std::optional<InterviewJdAttachment> current)
{
    // Lives until the dialog has closed.
    InterviewJdSelectorModel model(std::move(readList), std::move(current));
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewJdSelectorDialog.qml"_qs),
                      .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(std::move(route));
    co_return model.resultOf(closedWith);
}

} // namespace vantoro
