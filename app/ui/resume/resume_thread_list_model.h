#pragma once

#include "domain/models/interview/thread.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The resume records loaded so far, one row per record id.
class ResumeThreadListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume view model owns its list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        UpdatedAtRole,
        HasResumeRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return static_cast<int>(m_threads.size()); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Thread>& threads() const { return m_threads; }
    // Replaces every row.
    void reset(const QList<Thread>& threads);
    // Adds the records whose id is not listed yet, in order.
    void append(const QList<Thread>& threads);
    // The record's content changed at `when`.
    void markUpdated(const QString& id, const QDateTime& when);

signals:
    void countChanged();

private:
    QList<Thread> m_threads;
    // The listed ids, so a page is checked against them in constant time per record.
    QSet<QString> m_ids;
};

} // namespace vantoro
