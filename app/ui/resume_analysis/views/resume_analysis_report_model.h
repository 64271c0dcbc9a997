/*
 * Serves one analysis attempt to QML in two shapes: list rows through the model roles, and single
 * page texts through properties. New content comes in through apply(), with pageOf() deriving the
 * page values and applyRows() taking the row list. The page, the rows and the set of open keys are
 * separate members, so content can be replaced without losing track of what the user opened. The
 * page properties share one notify signal, so a change to one of them makes QML read them all
 * again.
 */
#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "resume_analysis_report_rows.h"

#include <QAbstractListModel>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

namespace vantoro {

// One attempt's report as the report view shows it: the page's texts, trimmed and empty where
// blank, and the rows of its four sections. Which rows are open is kept here by row key, so it
// survives rebuilds, polls and recycled delegates; applying an unchanged attempt changes nothing.
class ResumeAnalysisReportModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The analysis tab's presenter owns the report")
    Q_PROPERTY(bool isStale READ isStale NOTIFY pageChanged)
    Q_PROPERTY(bool isReadable READ isReadable NOTIFY pageChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY pageChanged)
    Q_PROPERTY(QString errorCode READ errorCode NOTIFY pageChanged)
    Q_PROPERTY(QString heroTitle READ heroTitle NOTIFY pageChanged)
    Q_PROPERTY(QString heroSubtitle READ heroSubtitle NOTIFY pageChanged)
    Q_PROPERTY(QString strongestCard READ strongestCard NOTIFY pageChanged)
    Q_PROPERTY(QString bottomLine READ bottomLine NOTIFY pageChanged)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY pageChanged)
    Q_PROPERTY(QString nextDescription READ nextDescription NOTIFY pageChanged)
    Q_PROPERTY(QString firstAction READ firstAction NOTIFY pageChanged)
    Q_PROPERTY(QString thenAction READ thenAction NOTIFY pageChanged)
    // {title, description}: limits with some text, trimmed.
    Q_PROPERTY(QVariantList limits READ limits NOTIFY pageChanged)
    Q_PROPERTY(bool hasSections READ hasSections NOTIFY pageChanged)

public:
    // Custom roles begin above Qt::UserRole so they can't collide with Qt's built-in ones: KeyRole
    // is 257, NumberRole 258, and so on in order.
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NumberRole,
        SectionNumberRole,
        SectionTitleRole,
        SectionSizeRole,
        FirstInSectionRole,
        TitleRole,
        PreviewRole,
        BadgeRole,
        NumberColorRole,
        BadgeColorRole,
        BadgeFillRole,
        // {kind: "text" | "quote" | "questions" | "tags", label, text, entries, labelColor, boxColor}
        DetailsRole,
        ExpandedRole,
    };
    Q_ENUM(Role)

    explicit ResumeAnalysisReportModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Takes the whole attempt rather than just its report, because the page also carries
    // attempt-level values such as the error texts and the stale flag.
    void apply(const ResumeAnalysisAttemptDetail& attempt);

    // Takes a key instead of a row number because row numbers shift. If the first section gains an
    // item, "resume-analysis-strong-0" sits one row lower but keeps its key.
    Q_INVOKABLE void toggle(const QString& key);
    // An unknown key reads as closed. An invokable has no notify signal, so a QML binding that
    // calls this isn't re-evaluated just because m_expanded changed.
    [[nodiscard]] Q_INVOKABLE bool isExpanded(const QString& key) const { return m_expanded.contains(key); }

    // Refers to the live list, so copy it if it must outlast the next apply().
    [[nodiscard]] const QList<ResumeAnalysisReportRow>& rows() const { return m_rows; }
    [[nodiscard]] bool isStale() const { return m_page.isStale; }
    [[nodiscard]] bool isReadable() const { return m_page.isReadable; }
    [[nodiscard]] const QString& errorMessage() const { return m_page.errorMessage; }
    [[nodiscard]] const QString& errorCode() const { return m_page.errorCode; }
    [[nodiscard]] const QString& heroTitle() const { return m_page.heroTitle; }
    [[nodiscard]] const QString& heroSubtitle() const { return m_page.heroSubtitle; }
    [[nodiscard]] const QString& strongestCard() const { return m_page.strongestCard; }
    [[nodiscard]] const QString& bottomLine() const { return m_page.bottomLine; }
    [[nodiscard]] const QString& nextTitle() const { return m_page.nextTitle; }
    [[nodiscard]] const QString& nextDescription() const { return m_page.nextDescription; }
    [[nodiscard]] const QString& firstAction() const { return m_page.firstAction; }
    [[nodiscard]] const QString& thenAction() const { return m_page.thenAction; }
    // Returned by value as variants because QML can't read the private Limit struct that the page
    // stores.
    [[nodiscard]] QVariantList limits() const;
    // Reads m_rows although its notify signal is pageChanged, so the rows must be in place before
    // that signal goes out, or QML would fetch the old answer.
    [[nodiscard]] bool hasSections() const { return !m_rows.isEmpty(); }

signals:
    void pageChanged();

private:
    struct Limit {
        QString title{};
        QString description{};
        // Page's own defaulted comparison depends on this one, since comparing two lists of limits
        // compares their elements.
        friend bool operator==(const Limit&, const Limit&) = default;
    };
    struct Page {
        bool isStale = false;
        bool isReadable = false;
        QString errorMessage{};
        QString errorCode{};
        QString heroTitle{};
        QString heroSubtitle{};
        QString strongestCard{};
        QString bottomLine{};
        QString nextTitle{};
        QString nextDescription{};
        QString firstAction{};
        QString thenAction{};
        QList<Limit> limits{};
        bool hasSections = false;
        // Compares member by member, so a field added to Page takes part in change detection
        // without further work.
        friend bool operator==(const Page&, const Page&) = default;
    };

    // Static, so the result depends on the attempt alone and can be compared with m_page before
    // replacing it.
    [[nodiscard]] static Page pageOf(const ResumeAnalysisAttemptDetail& attempt);
    void applyRows(QList<ResumeAnalysisReportRow> rows);

    // Empty at first, which tells "nothing applied yet" apart from an attempt whose fields are all
    // defaults.
    std::optional<ResumeAnalysisAttemptDetail> m_applied;
    Page m_page;
    QList<ResumeAnalysisReportRow> m_rows;
    // Keys of the open rows; a key that is absent means closed, so rows start out closed.
    QSet<QString> m_expanded;
};

} // namespace vantoro
