#pragma once

#include "ui/resume/editors/resume_editor_page_model.h"

#include <QStringList>

#include <functional>

namespace vantoro {

// The page of one record, the personal information or one custom section. Any change of a
// field counts, moving its cursor or its selection too. An existing custom section can be
// deleted from the top bar when its caller gave "onDelete".
class ResumeRecordPageModel final : public ResumeEditorPageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the resume editor routes")
    // What the fields show when the page opens.
    Q_PROPERTY(QStringList initialTexts READ initialTexts CONSTANT)
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)

public:
    // The record's value made from the fields' texts.
    using ValueOf = std::function<QVariant(const QStringList& texts)>;

    struct Record {
        QString title;
        QVariantList fields;
        QStringList texts;
        ValueOf valueOf;
    };

    ResumeRecordPageModel(Services services, Record record, ResumeSectionEditSink* onSave,
                          ResumeSectionEditSink* onDelete, QObject* parent = nullptr);

    [[nodiscard]] const QStringList& initialTexts() const { return m_initialTexts; }
    [[nodiscard]] const QStringList& texts() const { return m_texts; }
    [[nodiscard]] bool canDelete() const { return !m_onDelete.isNull(); }

    // The text as typed.
    Q_INVOKABLE void setText(int field, const QString& text);
    // Calls "onDelete" and closes, whatever was edited.
    Q_INVOKABLE void remove();

    [[nodiscard]] QVariant value() const override;

private:
    QStringList m_initialTexts;
    QStringList m_texts;
    ValueOf m_valueOf;
    QPointer<ResumeSectionEditSink> m_onDelete;
};

} // namespace vantoro
