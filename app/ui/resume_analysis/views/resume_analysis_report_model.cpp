/*
 * Turns one analysis attempt into list rows for the report's sections and a page value for the
 * text around them. `apply` is the way in: it skips an attempt equal to the last one, builds both
 * parts, updates the rows first and then signals the page if that changed. Which rows stand open
 * is kept apart from the rows, by key, so new content for the same keys leaves them open.
 */
#include "resume_analysis_report_model.h"

#include <QVariantMap>

namespace vantoro {

namespace {

QString reportFieldKindName(ResumeAnalysisReportField::Kind kind)
{
    switch (kind) {
    case ResumeAnalysisReportField::Kind::quote:
        return u"quote"_qs;
    case ResumeAnalysisReportField::Kind::questions:
        return u"questions"_qs;
    case ResumeAnalysisReportField::Kind::tags:
        return u"tags"_qs;
    case ResumeAnalysisReportField::Kind::text:
        break;
    }
    return u"text"_qs;
}

QVariantList reportDetailsOf(const ResumeAnalysisReportRow& row)
{
    QVariantList details;
    details.reserve(row.details.size());
    for (const ResumeAnalysisReportField& field : row.details) {
        // `text` is the first entry, or an empty one when the field has none, so a single-text
        // field can be read without indexing `entries`.
        details.append(QVariantMap{
            {u"kind"_qs, reportFieldKindName(field.kind)},
            {u"label"_qs, field.label},
            {u"text"_qs, field.entries.value(0)},
            {u"entries"_qs, field.entries},
            {u"labelColor"_qs, resumeAnalysisFieldLabelColor(field.tone)},
            {u"boxColor"_qs, resumeAnalysisFieldBoxColor(field.tone)},
        });
    }
    return details;
}

} // namespace

ResumeAnalysisReportModel::ResumeAnalysisReportModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ResumeAnalysisReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResumeAnalysisReportModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ResumeAnalysisReportRow& row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.key;
    case NumberRole:
        // The row's index counts from zero within its section: index 0 is numbered as 1 and is
        // also the row that reports `firstInSection`.
        return resumeAnalysisOrdinal(row.index + 1);
    case SectionNumberRole:
        return resumeAnalysisOrdinal(row.sectionNumber);
    case SectionTitleRole:
        return row.sectionTitle;
    case SectionSizeRole:
        return row.sectionSize;
    case FirstInSectionRole:
        return row.index == 0;
    case TitleRole:
        return row.title;
    case PreviewRole:
        return row.preview;
    case BadgeRole:
        return row.badge;
    case NumberColorRole:
        return resumeAnalysisRowToneColor(row.tone);
    case BadgeColorRole:
        return resumeAnalysisBadgeText(row.tone);
    case BadgeFillRole:
        return resumeAnalysisBadgeFill(row.tone);
    case DetailsRole:
        return reportDetailsOf(row);
    case ExpandedRole:
        return m_expanded.contains(row.key);
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeAnalysisReportModel::roleNames() const
{
    return {
        {KeyRole, "rowKey"},
        {NumberRole, "number"},
        {SectionNumberRole, "sectionNumber"},
        {SectionTitleRole, "sectionTitle"},
        {SectionSizeRole, "sectionSize"},
        {FirstInSectionRole, "firstInSection"},
        {TitleRole, "title"},
        {PreviewRole, "preview"},
        {BadgeRole, "badge"},
        {NumberColorRole, "numberColor"},
        {BadgeColorRole, "badgeColor"},
        {BadgeFillRole, "badgeFill"},
        {DetailsRole, "details"},
        {ExpandedRole, "expanded"},
    };
}

ResumeAnalysisReportModel::Page ResumeAnalysisReportModel::pageOf(const ResumeAnalysisAttemptDetail& attempt)
{
    // Staleness and the error texts are filled in before the report is looked at, so an attempt
    // without a report still carries them. An absent error reads as empty text.
    Page page{.isStale = attempt.isStale,
              .isReadable = attempt.report.has_value(),
              .errorMessage = attempt.errorMessage.value_or(QString()).trimmed(),
              .errorCode = attempt.errorCode.value_or(QString()).trimmed()};
    if (!attempt.report)
        return page;
    const ResumeAnalysisReport& report = *attempt.report;
    page.heroTitle = report.hero.title.trimmed();
    page.heroSubtitle = report.hero.subtitle.trimmed();
    page.strongestCard = report.hero.strongestCard.trimmed();
    page.bottomLine = report.hero.bottomLine.trimmed();
    page.nextTitle = report.nextStep.title.trimmed();
    page.nextDescription = report.nextStep.description.trimmed();
    page.firstAction = report.nextStep.primaryAction.trimmed();
    page.thenAction = report.nextStep.secondaryAction.trimmed();
    for (const ResumeAnalysisLimit& limit : report.limits) {
        Limit trimmed{limit.title.trimmed(), limit.description.trimmed()};
        // One non-blank part is enough to keep a limit: a blank title with the description "x"
        // stays, while two blank parts are dropped.
        if (!trimmed.title.isEmpty() || !trimmed.description.isEmpty())
            page.limits.append(std::move(trimmed));
    }
    return page;
}

void ResumeAnalysisReportModel::apply(const ResumeAnalysisAttemptDetail& attempt)
{
    // Every poll and refresh hands the same attempt again; telling so is far cheaper than rows.
    if (m_applied == attempt)
        return;
    m_applied = attempt;
    QList<ResumeAnalysisReportRow> rows
        = attempt.report ? resumeAnalysisReportRows(*attempt.report) : QList<ResumeAnalysisReportRow>{};
    Page page = pageOf(attempt);
    // `pageOf` sees only the attempt, so this is filled in here, and before the rows are moved
    // away on the next step.
    page.hasSections = !rows.isEmpty();
    // Rows go in before `pageChanged` is sent, so whoever handles that signal already finds the
    // new rows.
    applyRows(std::move(rows));
    if (page == m_page)
        return;
    m_page = std::move(page);
    emit pageChanged();
}

void ResumeAnalysisReportModel::applyRows(QList<ResumeAnalysisReportRow> rows)
{
    // The sizes are compared first because `std::equal` takes no end for the second list and would
    // read past it if `rows` were longer. Order counts too: keys a, b against b, a are not the
    // same and lead to a reset.
    const bool sameKeys = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(),
                      [](const ResumeAnalysisReportRow& a, const ResumeAnalysisReportRow& b) {
                          return a.key == b.key;
                      });
    if (!sameKeys) {
        beginResetModel();
        m_rows = std::move(rows);
        // A row that left the page forgets that it was open.
        QSet<QString> kept;
        for (const ResumeAnalysisReportRow& row : std::as_const(m_rows)) {
            if (m_expanded.contains(row.key))
                kept.insert(row.key);
        }
        // Replaced before the reset ends, because views read the rows again then and must get the
        // matching open states.
        m_expanded = std::move(kept);
        endResetModel();
        return;
    }
    // With the same keys in the same places, only rows whose content differs are replaced and
    // announced. If one preview out of five changes, one signal goes out and the other four rows
    // are left alone.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = std::move(rows[i]);
        const QModelIndex changed = index(int(i));
        // No roles are named, which tells views that any of the row's values may have changed.
        emit dataChanged(changed, changed);
    }
}

void ResumeAnalysisReportModel::toggle(const QString& key)
{
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [&](const ResumeAnalysisReportRow& row) { return row.key == key; });
    // An unknown key is ignored, so the open set holds only keys of rows in the list; `applyRows`
    // keeps to the same rule when rows leave.
    if (found == m_rows.cend())
        return;
    // `remove` returns true when the key was there, so an open row closes in this one call and a
    // closed one goes on to be inserted.
    if (!m_expanded.remove(key))
        m_expanded.insert(key);
    const QModelIndex changed = index(int(found - m_rows.cbegin()));
    // Naming the one role spares views from reading the row's other values again, such as the
    // details, which are built anew on each read.
    emit dataChanged(changed, changed, {ExpandedRole});
}

QVariantList ResumeAnalysisReportModel::limits() const
{
    QVariantList limits;
    for (const Limit& limit : m_page.limits)
        limits.append(QVariantMap{{u"title"_qs, limit.title}, {u"description"_qs, limit.description}});
    return limits;
}

} // namespace vantoro
