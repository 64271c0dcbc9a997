#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace vantoro {

// The "onSave" or "onDelete" of an editor route's map: what the editor page hands back goes
// to the action of whoever pushed the page. It takes the value once; a later delivery does
// nothing, so a page that closes twice cannot save twice.
class ResumeSectionEditSink final : public QObject {
    Q_OBJECT

public:
    // The section's value, or none for a deletion.
    using Action = std::function<void(const QVariant& value)>;

    explicit ResumeSectionEditSink(Action action, QObject* parent = nullptr);

    void deliver(const QVariant& value = {});
    [[nodiscard]] bool delivered() const { return m_delivered; }

private:
    Action m_action;
    bool m_delivered = false;
};

} // namespace vantoro
