#pragma once

#include "ui/resume/editors/resume_editor_items_model.h"
#include "ui/resume/editors/resume_editor_page_model.h"

#include <functional>

namespace vantoro {

// The page of a list section: one card per item, added at the end, deleted without asking.
// Typing, adding and deleting count as changes; moving a cursor does not.
class ResumeListPageModel final : public ResumeEditorPageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the resume editor routes")
    Q_PROPERTY(vantoro::ResumeEditorItemsModel* items READ items CONSTANT)

public:
    // The list's value made from the items' texts.
    using ValueOf = std::function<QVariant(const QList<QStringList>& items)>;

    ResumeListPageModel(Services services, const ResumeEditorKind& kind, QString sectionTitle, QList<QStringList> items,
                        ValueOf valueOf, ResumeSectionEditSink* onSave, QObject* parent = nullptr);

    [[nodiscard]] ResumeEditorItemsModel* items() const { return m_items; }

    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void setText(int row, int field, const QString& text);

    [[nodiscard]] QVariant value() const override;

signals:
    // A card was appended; the page brings it into view.
    void added();

private:
    ResumeEditorItemsModel* m_items;
    ValueOf m_valueOf;
};

} // namespace vantoro
