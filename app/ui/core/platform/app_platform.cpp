/*
 * Holds the process-wide choice of edition and answers what that edition can do. Flags given to
 * configure wait in a function-local static until the first call of current builds the one
 * platform object from them, or from the desktop flags when none were given. C++ and QML share
 * that object, so configure has to run before either asks for it.
 */
#include "ui/core/platform/app_platform.h"

#include "utils/enum_text.h"

#include <QJSEngine>

#include <optional>

namespace vantoro {

namespace {

std::optional<AppPlatformFlags>& configuredFlags()
{
    static std::optional<AppPlatformFlags> flags;
    return flags;
}

bool& currentMade()
{
    static bool made = false;
    return made;
}

} // namespace

QString WrittenTestPlatformRole::toString(Value role)
{
    return enumText(role);
}

AppPlatformFlags AppPlatformFlags::desktop()
{
    // The struct's member defaults are the desktop edition, so changing a default changes this
    // edition.
    return AppPlatformFlags{};
}

AppPlatformFlags AppPlatformFlags::phone()
{
    return AppPlatformFlags{
        .writtenTestRole = WrittenTestPlatformRole::Receiver,
        .isDesktop = false,
        .capturesNativeAudio = false,
        .embedsWebPages = true,
        .updateBody = AppUpdateBody::Plain,
    };
}

AppPlatform::AppPlatform(AppPlatformFlags flags, QObject* parent)
    : QObject(parent)
    , m_flags(flags)
{
}

AppPlatform& AppPlatform::current()
{
    // The initializer runs only on the first call, which is the one moment the configured flags
    // are read.
    static AppPlatform platform(configuredFlags().value_or(AppPlatformFlags::desktop()));
    currentMade() = true;
    return platform;
}

void AppPlatform::configure(AppPlatformFlags flags)
{
    // The edition is fixed once code has read it; a later change would split the app in two.
    Q_ASSERT(!currentMade());
    configuredFlags() = flags;
}

AppPlatform* AppPlatform::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/)
{
    AppPlatform* platform = &current();
    // The object is a static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(platform, QJSEngine::CppOwnership);
    return platform;
}

bool AppPlatform::canReceiveWrittenTest() const
{
    return m_flags.writtenTestRole == WrittenTestPlatformRole::Receiver;
}

bool AppPlatform::canSendWrittenTest() const
{
    return m_flags.writtenTestRole == WrittenTestPlatformRole::Sender;
}

bool AppPlatform::isWrittenTestAvailable() const
{
    return m_flags.writtenTestRole != WrittenTestPlatformRole::Unsupported;
}

} // namespace vantoro
