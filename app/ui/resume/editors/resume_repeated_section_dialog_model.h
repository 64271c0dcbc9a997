#pragma once

#include "ui/resume/editors/resume_editor_items_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace vantoro {

// The dialog of a list section: the entries at the left, the selected item's form at the
// right. The list is never empty and one entry is always selected; the form is drawn anew
// whenever another item comes under it.
class ResumeRepeatedSectionDialogModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section editors")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString iconName READ iconName CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(vantoro::ResumeEditorItemsModel* items READ items CONSTANT)
    // The texts the form starts from; they change only when the form is drawn anew.
    Q_PROPERTY(QStringList formTexts READ formTexts NOTIFY formReset)

public:
    ResumeRepeatedSectionDialogModel(const ResumeEditorKind& kind, QString sectionTitle, QList<QStringList> items,
                                     QObject* parent = nullptr);

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const QString& iconName() const { return m_iconName; }
    [[nodiscard]] const QVariantList& fields() const { return m_fields; }
    [[nodiscard]] ResumeEditorItemsModel* items() const { return m_items; }
    [[nodiscard]] QStringList formTexts() const { return m_items->textsAt(m_items->selectedIndex()); }
    [[nodiscard]] bool saved() const { return m_saved; }

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void add();
    Q_INVOKABLE void deleteSelected();
    // The selected item's field, as typed.
    Q_INVOKABLE void setText(int field, const QString& text);
    Q_INVOKABLE void save();

signals:
    void formReset();
    // The dialog closes now.
    void closeRequested();

private:
    QString m_title;
    QString m_iconName;
    QVariantList m_fields;
    ResumeEditorItemsModel* m_items;
    bool m_saved = false;
};

} // namespace vantoro
