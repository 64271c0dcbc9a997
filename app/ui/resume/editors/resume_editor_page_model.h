#pragma once

#include "ui/resume/editors/resume_section_edit_sink.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace vantoro {

class DialogPresenter;
class PageNavigator;

// What every section editor page does: it tracks whether anything changed, hands its value to
// "onSave" from the top bar or from the unsaved-changes question, and closes at most once.
// Going back without changes closes at once; with changes it asks first.
class ResumeEditorPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the resume editor routes")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    // The unsaved-changes question offers "Save" beside "Discard".
    Q_PROPERTY(bool offersSave READ offersSave CONSTANT)

public:
    // Both outlive the page.
    struct Services {
        PageNavigator& navigator;
        DialogPresenter& dialogs;
    };

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const QVariantList& fields() const { return m_fields; }
    [[nodiscard]] bool hasChanges() const { return m_hasChanges; }
    [[nodiscard]] static bool offersSave() { return true; }
    [[nodiscard]] bool closed() const { return m_closed; }

    // Hands the value to "onSave" and closes.
    Q_INVOKABLE void save();
    // The back arrow and the back keys.
    Q_INVOKABLE void goBack();
    // Never undone: an edit stays an edit even when typed back.
    Q_INVOKABLE void markChanged();

    // The value "onSave" receives now.
    [[nodiscard]] virtual QVariant value() const = 0;

signals:
    void hasChangesChanged();

protected:
    ResumeEditorPageModel(Services services, QString title, QVariantList fields, ResumeSectionEditSink* onSave,
                          QObject* parent);

    // Hands `value` to the sink, if it is still there, and closes the page; nothing once closed.
    void deliverAndClose(const QPointer<ResumeSectionEditSink>& sink, const QVariant& value);
    // Closes the page once; false when it was closed already.
    bool close();

private:
    [[nodiscard]] QCoro::Task<void> askBeforeLeaving();

    Services m_services;
    QString m_title;
    QVariantList m_fields;
    // Owned by whoever pushed the page, who may go first.
    QPointer<ResumeSectionEditSink> m_onSave;
    bool m_hasChanges = false;
    bool m_asking = false;
    bool m_closed = false;
};

} // namespace vantoro
