#pragma once

#include "ui/resume/editors/resume_editor_fields.h"
#include "ui/resume/editors/resume_working_list.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The working list of a list section as rows: the page's cards with their headings, the
// dialog's entries with their names and selection. Texts typed into a form change only the
// rows' names, never the texts a shown field was given.
class ResumeEditorItemsModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section editors")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    enum Role {
        HeadingRole = Qt::UserRole + 1,
        TextsRole,
        TitleRole,
        SubtitleRole,
        SelectedRole,
    };

    ResumeEditorItemsModel(const ResumeEditorKind& kind, QString sectionTitle, ResumeWorkingList list,
                           QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_list.size()); }
    [[nodiscard]] int selectedIndex() const { return static_cast<int>(m_list.selected()); }
    [[nodiscard]] const QList<QStringList>& items() const { return m_list.items(); }
    // The texts of the row, empty outside the list.
    [[nodiscard]] QStringList textsAt(int row) const { return m_list.items().value(row); }

    void append();
    bool remove(int row);
    bool select(int row);
    bool setText(int row, int field, const QString& text);

signals:
    void countChanged();
    void selectedIndexChanged();

private:
    void rowsChangedFrom(int row, const QList<int>& roles);

    const ResumeEditorKind& m_kind;
    QString m_sectionTitle;
    ResumeWorkingList m_list;
};

} // namespace vantoro
