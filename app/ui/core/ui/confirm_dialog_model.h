#pragma once

#include "ui/core/ui/components/app_button_variant.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// What a yes-or-no question says: its title, icon, message and the confirming action's
// label and look. The cancel action is always "Cancel".
class ConfirmDialogModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that asks makes it")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString iconName MEMBER m_iconName CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(QString confirmText MEMBER m_confirmText CONSTANT)
    Q_PROPERTY(int confirmVariant READ confirmVariant CONSTANT)

public:
    struct Texts {
        QString title;
        QString iconName;
        QString message;
        QString confirmText;
        // A destructive action is drawn in red, its icon too.
        bool destructive = false;
    };

    explicit ConfirmDialogModel(Texts texts, QObject* parent = nullptr);

    [[nodiscard]] int confirmVariant() const
    {
        return m_destructive ? AppButtonVariant::Danger : AppButtonVariant::Primary;
    }

    // Only the confirming action counts as yes; closing otherwise does not.
    [[nodiscard]] static bool confirmed(const QVariant& result);

private:
    QString m_title;
    QString m_iconName;
    QString m_message;
    QString m_confirmText;
    bool m_destructive;
};

class DialogPresenter;

// Asks the question over the current screen; true only for the confirming action. The
// presenter outlives the question.
[[nodiscard]] QCoro::Task<bool> askToConfirm(DialogPresenter& dialogs, ConfirmDialogModel::Texts texts);

} // namespace vantoro
