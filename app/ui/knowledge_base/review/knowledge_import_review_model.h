#pragma once

#include "domain/models/knowledge/knowledge_import.h"
#include "knowledge_import_review_drafts.h"
#include "knowledge_import_review_result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

namespace vantoro {

class DialogPresenter;
class KnowledgeImportViewModel;
class NotificationManager;

// The review of one finished import batch: its summary, the candidates' drafts and the
// selection, and the way out, by saving the chosen ones or by leaving, which asks first when
// anything differs from the extraction. The host closes only through `close`, so a close
// button, the back arrow and Esc all come here and nothing leaves while a save runs.
class KnowledgeImportReviewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The review's hosts make it")
    Q_PROPERTY(vantoro::KnowledgeImportReviewDrafts* drafts READ drafts CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(QString extractedBadge READ extractedBadge CONSTANT)
    Q_PROPERTY(QString keptNotice READ keptNotice CONSTANT)
    Q_PROPERTY(QString qualityBadge READ qualityBadge CONSTANT)
    Q_PROPERTY(int qualityTone READ qualityTone CONSTANT)
    Q_PROPERTY(QString warningsBadge READ warningsBadge CONSTANT)
    Q_PROPERTY(QString warningsLine READ warningsLine CONSTANT)
    Q_PROPERTY(QString selectedBadge READ selectedBadge NOTIFY changed)
    Q_PROPERTY(QString toggleAllLabel READ toggleAllLabel NOTIFY changed)
    Q_PROPERTY(bool canToggleAll READ canToggleAll NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // The hosts' close and back buttons show while the import view model is not saving.
    Q_PROPERTY(bool hostSaving READ hostSaving NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool popAllowed READ popAllowed NOTIFY changed)

public:
    struct Services {
        DialogPresenter& dialogs;
        NotificationManager& notifications;
    };

    // Fields stand side by side from this width on.
    static constexpr qreal kSideBySideFrom = 680;

    KnowledgeImportReviewModel(Services services, KnowledgeImportViewModel& imports, KnowledgeImportBatch batch,
                               QObject* parent = nullptr);

    [[nodiscard]] KnowledgeImportReviewDrafts* drafts() { return &m_drafts; }
    [[nodiscard]] const KnowledgeImportBatch& batch() const { return m_batch; }
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] QString extractedBadge() const;
    // "Showing the first N of M candidates" when the batch kept only some; empty otherwise.
    [[nodiscard]] QString keptNotice() const;
    [[nodiscard]] QString qualityLabel() const;
    [[nodiscard]] QString qualityBadge() const;
    [[nodiscard]] int qualityTone() const;
    [[nodiscard]] QString warningsBadge() const;
    [[nodiscard]] QString warningsLine() const;
    [[nodiscard]] QString selectedBadge() const;
    [[nodiscard]] QString toggleAllLabel() const;
    [[nodiscard]] bool canToggleAll() const { return !m_saving && m_drafts.rowCount() > 0; }
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] bool canSave() const { return !m_saving && m_drafts.selectedCount() > 0; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool hostSaving() const;
    [[nodiscard]] bool hasChanges() const { return m_drafts.hasChanges(); }
    [[nodiscard]] bool popAllowed() const { return m_popAllowed; }
    [[nodiscard]] bool confirmationOpen() const { return m_confirmationOpen; }

    Q_INVOKABLE static bool fieldsSideBySide(qreal width) { return width >= kSideBySideFrom; }

    Q_INVOKABLE QString editKeywords(int row, const QString& text);
    Q_INVOKABLE QString editAnswer(int row, const QString& text);
    Q_INVOKABLE void setDraftSelected(int row, bool selected);
    Q_INVOKABLE void toggleExpanded(int row);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void save();
    // Every way out but a finished save: the close and back buttons, Esc, the "Cancel" button.
    Q_INVOKABLE void requestClose();

signals:
    void changed();
    // The field of `row` that should take the keyboard focus: 0 keywords, 1 answer.
    void focusRequested(int row, int field);
    // The review is over: the host closes with `result` (a `KnowledgeImportReviewResult`, or
    // nothing).
    void finished(const QVariant& result);

private:
    QCoro::Task<void> runSave();
    QCoro::Task<void> askBeforeLeaving();
    void complete(KnowledgeImportReviewOutcome outcome);
    void stopAt(const KnowledgeImportReviewDrafts::Problem& problem);
    void setSaving(bool saving);
    void closeWith(const QVariant& result);

    Services m_services;
    QPointer<KnowledgeImportViewModel> m_imports;
    KnowledgeImportBatch m_batch;
    KnowledgeImportReviewDrafts m_drafts;
    bool m_saving = false;
    bool m_popAllowed = false;
    bool m_confirmationOpen = false;
};

} // namespace vantoro
