#pragma once

#include "domain/models/knowledge/qa_pair.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>


namespace vantoro {

class KnowledgeBaseViewModel;
class NotificationManager;

// What both item editors share: the item they start from (a new one gets a stand-in id that
// is never sent), the two texts as typed, and one save at a time through the list's store or
// update command, with its toast. A save still running when the editor goes ends unreported.
class KnowledgeBaseItemEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base screens make it")
    Q_PROPERTY(bool creating READ creating CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString question READ question WRITE setQuestion NOTIFY changed)
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    [[nodiscard]] bool creating() const { return m_creating; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] const QString& question() const { return m_question; }
    [[nodiscard]] const QString& answer() const { return m_answer; }
    [[nodiscard]] bool saving() const { return m_saving; }
    void setQuestion(const QString& question);
    void setAnswer(const QString& answer);

signals:
    void changed();

protected:
    KnowledgeBaseItemEditor(KnowledgeBaseViewModel& items, NotificationManager& notifications,
                            std::optional<QaPair> item, QObject* parent);

    [[nodiscard]] const QaPair& item() const { return m_item; }
    void setItem(QaPair item) { m_item = std::move(item); }
    // Toasts and answers false when either text is blank.
    [[nodiscard]] bool checkFilled() const;
    // Stores a new item or updates the given one; true once the service took it. Toasts the
    // outcome unless `ended` holds by then.
    QCoro::Task<bool> save(QaPair pair);
    // The editor was closed: a save still running ends without a word.
    void end() { m_ended = true; }
    [[nodiscard]] bool ended() const { return m_ended; }

private:
    QPointer<KnowledgeBaseViewModel> m_items;
    NotificationManager& m_notifications;
    const bool m_creating;
    QaPair m_item;
    QString m_question;
    QString m_answer;
    bool m_saving = false;
    bool m_ended = false;
};

} // namespace vantoro
