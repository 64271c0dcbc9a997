#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace vantoro {

// The choices of the dialog that asks where an interview runs. Each reaches the dialog as a
// map with "mode", "name", "icon", "title" and "description"; the dialog closes with the
// chosen map's "mode".
class InterviewModeDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the entry actions")
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    enum Mode { RunHere, ForwardToPhone };
    Q_ENUM(Mode)

    // With a pending job description, forwarding says that the phone goes without it. Off the
    // desktop the descriptions say what each choice means on the phone.
    InterviewModeDialogModel(bool carriesJdAttachment, bool onDesktop, QObject* parent = nullptr);

    [[nodiscard]] const QVariantList& options() const { return m_options; }

    // The mode a closed dialog chose; none when it was closed without a choice.
    [[nodiscard]] static std::optional<Mode> modeOf(const QVariant& result);

private:
    QVariantList m_options;
};

} // namespace vantoro
