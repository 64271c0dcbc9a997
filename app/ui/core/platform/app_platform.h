#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantoro {

namespace WrittenTestPlatformRole {
Q_NAMESPACE
QML_ELEMENT

// A sender captures its screen and serves screenshots; a receiver asks for them, crops,
// uploads and shows the answer.
enum Value { Sender, Receiver, Unsupported };
Q_ENUM_NS(Value)

[[nodiscard]] QString toString(Value role);
} // namespace WrittenTestPlatformRole

// What the update dialog shows: the self-update banner where the program replaces itself, the
// installer bodies where it downloads its own installer, otherwise the release's message and page.
namespace AppUpdateBody {
Q_NAMESPACE

enum Value { SelfUpdateBanner, WindowsInstaller, AndroidInstaller, Plain };
Q_ENUM_NS(Value)
} // namespace AppUpdateBody

// What an edition of the app can do on the device it runs on.
struct AppPlatformFlags {
    WrittenTestPlatformRole::Value writtenTestRole{WrittenTestPlatformRole::Sender};
    bool isDesktop{true};
    bool capturesNativeAudio{true};
    // Otherwise pages of the web site open in the external browser.
    bool embedsWebPages{true};
    AppUpdateBody::Value updateBody{AppUpdateBody::SelfUpdateBanner};

    [[nodiscard]] static AppPlatformFlags desktop();
    // The phone edition, reached on this machine through its standalone launcher.
    [[nodiscard]] static AppPlatformFlags phone();
};

class AppPlatform : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int writtenTestRole READ writtenTestRoleFor CONSTANT)
    Q_PROPERTY(bool canReceiveWrittenTest READ canReceiveWrittenTest CONSTANT)
    Q_PROPERTY(bool canSendWrittenTest READ canSendWrittenTest CONSTANT)
    Q_PROPERTY(bool isWrittenTestAvailable READ isWrittenTestAvailable CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool capturesNativeAudio READ capturesNativeAudio CONSTANT)
    Q_PROPERTY(bool embedsWebPages READ embedsWebPages CONSTANT)

public:
    explicit AppPlatform(AppPlatformFlags flags, QObject* parent = nullptr);

    // The edition this process runs: the desktop one unless a launcher chose another
    // with `configure` before anything asked.
    [[nodiscard]] static AppPlatform& current();
    static void configure(AppPlatformFlags flags);
    // QML's `AppPlatform` is the process's platform.
    static AppPlatform* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    [[nodiscard]] const AppPlatformFlags& flags() const { return m_flags; }
    [[nodiscard]] WrittenTestPlatformRole::Value writtenTestRoleFor() const { return m_flags.writtenTestRole; }
    [[nodiscard]] bool canReceiveWrittenTest() const;
    [[nodiscard]] bool canSendWrittenTest() const;
    [[nodiscard]] bool isWrittenTestAvailable() const;
    [[nodiscard]] bool isDesktop() const { return m_flags.isDesktop; }
    [[nodiscard]] bool capturesNativeAudio() const { return m_flags.capturesNativeAudio; }
    [[nodiscard]] bool embedsWebPages() const { return m_flags.embedsWebPages; }

private:
    AppPlatformFlags m_flags;
};

} // namespace vantoro
