/*
 * Sends toasts straight to the queue, while the top banner and the message bar each hold a single
 * slot that the next call overwrites. Each slot keeps its own timer handle, which goes when the
 * slot is replaced or dismissed. Signals follow the change of state, so a listener reads the new
 * values.
 */
#include "utils/notification/flash_notification.h"

#include <QPointer>

namespace vantoro {

namespace {

constexpr std::chrono::seconds messageBarDuration{4};

} // namespace

FlashNotificationManager::FlashNotificationManager(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_toasts(clock)
{
}

FlashNotificationManager::~FlashNotificationManager() = default;

void FlashNotificationManager::showErrorToast(const QString& message)
{
    m_toasts.post(message, true);
}

void FlashNotificationManager::showInfoToast(const QString& message)
{
    m_toasts.post(message, false);
}

TopSnackBarController FlashNotificationManager::showTopSnackBar(std::chrono::seconds duration, const QString& message,
                                                                const QString& title, std::function<void()> onTap)
{
    // The timer and the controller both remember this id: once banner 2 has replaced banner 1, a
    // late dismissal of 1 finds another id and changes nothing.
    const quint64 id = ++m_nextBannerId;
    m_banner = std::make_unique<Banner>(Banner{
        .id = id,
        .title = title,
        .message = message,
        .onTap = std::move(onTap),
        .expiry = m_clock.startTimer(duration, false, [this, id] { dismissBanner(id); }),
    });
    emit bannerChanged();
    // The controller may outlive the manager, hence the guarded pointer.
    return TopSnackBarController([self = QPointer(this), id] {
        if (self)
            self->dismissBanner(id);
    });
}

void FlashNotificationManager::showMessageBar(const QString& message)
{
    m_messageBarText = message;
    m_messageBarExpiry = m_clock.startTimer(messageBarDuration, false, [this] { dismissMessageBar(); });
    emit messageBarChanged();
}

void FlashNotificationManager::dismissMessageBar()
{
    m_messageBarExpiry.reset();
    // Empty text means no bar is showing, so nothing is announced.
    if (m_messageBarText.isEmpty())
        return;
    m_messageBarText.clear();
    emit messageBarChanged();
}

QString FlashNotificationManager::bannerTitle() const
{
    return m_banner ? m_banner->title : QString();
}

QString FlashNotificationManager::bannerMessage() const
{
    return m_banner ? m_banner->message : QString();
}

// A tap leaves the banner up; its timer, a dismissal or the next banner takes it away.
void FlashNotificationManager::tapBanner()
{
    if (m_banner && m_banner->onTap) {
        // The action may show the next banner; it must not run on a destroyed one.
        const std::function<void()> onTap = m_banner->onTap;
        onTap();
    }
}

void FlashNotificationManager::dismissBanner()
{
    if (m_banner)
        dismissBanner(m_banner->id);
}

void FlashNotificationManager::dismissBanner(quint64 id)
{
    if (!m_banner || m_banner->id != id)
        return;
    m_banner.reset();
    emit bannerChanged();
}

} // namespace vantoro
