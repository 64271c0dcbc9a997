#pragma once

#include "domain/models/knowledge/knowledge_import.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <variant>

namespace vantoro {

// One candidate under review: its texts as typed and as extracted, and whether it is kept.
struct KnowledgeImportCandidateDraft {
    QString keywords;
    QString answer;
    QString extractedKeywords;
    QString extractedAnswer;
    QString evidence;
    bool selected = true;
    // Code points of the typed texts, kept with them.
    qsizetype keywordsLength = 0;
    qsizetype answerLength = 0;

    [[nodiscard]] bool hasChanges() const;
};

// The drafts of a review, one row per candidate in the batch's order, with the one expanded
// row. Typing changes one row; the count of changed and selected drafts follows each change,
// so no keystroke walks the others.
class KnowledgeImportReviewDrafts final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A review makes its drafts")

public:
    enum Role {
        KeywordsRole = Qt::UserRole + 1,
        AnswerRole,
        EvidenceRole,
        HasEvidenceRole,
        SelectedRole,
        ExpandedRole,
        TitleRole,
        KeywordsCounterRole,
        AnswerCounterRole,
        KeywordsOverLimitRole,
        AnswerOverLimitRole,
    };
    Q_ENUM(Role)

    enum class Field {
        keywords,
        answer,
    };

    // Why the save stops at a draft, and where.
    struct Problem {
        enum class Kind {
            empty,
            tooLong,
        };
        Kind kind;
        int row;
        Field focus;
    };

    explicit KnowledgeImportReviewDrafts(const QList<KnowledgeImportCandidate>& candidates, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<KnowledgeImportCandidateDraft>& drafts() const { return m_drafts; }
    [[nodiscard]] int selectedCount() const { return m_selectedCount; }
    [[nodiscard]] bool allSelected() const { return !m_drafts.isEmpty() && m_selectedCount == m_drafts.size(); }
    [[nodiscard]] bool hasChanges() const { return m_changedCount > 0; }
    [[nodiscard]] std::optional<int> expandedRow() const { return m_expanded; }

    // The text the field keeps after the user's edit; the limits refuse what overflows.
    QString editKeywords(int row, const QString& text);
    QString editAnswer(int row, const QString& text);
    void setSelected(int row, bool selected);
    void setAllSelected(bool selected);
    // The row's header: expands it, or collapses it when it is the expanded one.
    void toggleExpanded(int row);
    void expand(int row);

    // The selected drafts, trimmed, in order; or the first one that cannot be saved.
    [[nodiscard]] std::variant<QList<KnowledgeImportCandidate>, Problem> candidatesToSave() const;

signals:
    void countsChanged();

private:
    // Replaces one draft, keeping the counts and telling the view about that row alone.
    template<typename Change>
    void change(int row, Change&& apply);
    [[nodiscard]] QString title(int row) const;

    QList<KnowledgeImportCandidateDraft> m_drafts;
    std::optional<int> m_expanded;
    int m_selectedCount = 0;
    int m_changedCount = 0;
};

} // namespace vantoro
