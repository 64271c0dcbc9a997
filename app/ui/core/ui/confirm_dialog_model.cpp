#include "ui/core/ui/confirm_dialog_model.h"

#include <QVariant>

namespace vantoro {

ConfirmDialogModel::ConfirmDialogModel(Texts texts, QObject* parent)
    : QObject(parent)
    , m_title(std::move(texts.title))
    , m_iconName(std::move(texts.iconName))
    , m_message(std::move(texts.message))
    , m_confirmText(std::move(texts.confirmText))
    , m_destructive(texts.destructive)
{
}

bool ConfirmDialogModel::confirmed(const QVariant& result)
{
    return result.typeId() == QMetaType::Bool && result.toBool();
}

} // namespace vantoro
