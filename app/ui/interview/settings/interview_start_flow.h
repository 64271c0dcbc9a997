#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace vantoro {

class InterviewStartSteps;
class NotificationManager;
class PageNavigator;

// Starting an interview from the settings screen: the checks in their order, the
// permissions each mode needs, the start itself and what the user is told. Only a start
// that began a session opens the session page. Every step after a wait first checks that
// the screen is still there.
class InterviewStartFlow final : public QObject {
    Q_OBJECT

public:
    // All three outlive the flow; the session page is opened with `sessionExtra`.
    InterviewStartFlow(InterviewStartSteps& steps, NotificationManager& notifications, PageNavigator& navigator,
                       QVariant sessionExtra, QObject* parent = nullptr);

    // Starts unless a start is under way; nothing waits for it.
    void start();
    [[nodiscard]] QCoro::Task<void> run();

signals:
    // The phone's microphone is refused for good: only the system settings can allow it.
    void permissionSettingsRequested();

private:
    // False, after telling the user, when the desktop capture lacks what the mode needs.
    [[nodiscard]] QCoro::Task<bool> ensureNativePermissions();
    [[nodiscard]] QCoro::Task<bool> ensurePhoneMicrophone();
    [[nodiscard]] QCoro::Task<void> startDoubleStream();
    [[nodiscard]] QCoro::Task<void> startSingleStream();
    void openSession();

    InterviewStartSteps& m_steps;
    NotificationManager& m_notifications;
    QPointer<PageNavigator> m_navigator;
    QVariant m_sessionExtra;
};

} // namespace vantoro
