// The phone edition's advanced interview, walked through as a user goes: the desktop program's
// interview relay on loopback over a scripted capture host, its QR code read, the phone paired
// through the scanner's paste fallback, a session whose audio is the desktop's, and its end.

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "sandbox_copilot.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/shown_items.h"
#include "support/collected_stream.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/scripted_capture_host.h"
#include "support/test_app_environment.h"
#include "support/virtual_clock.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/platform/app_platform.h"
#include "ui/core/qr/qr_code_matrix.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/written_test/pairing_scanner/qr_code_decoder.h"
#include "utils/notification/flash_notification.h"

#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// This program is the phone edition from its first frame on.
const bool kPhoneEdition = [] {
    AppPlatform::configure(AppPlatformFlags::phone());
    // The desktop's relay runs on this machine.
    qputenv("VANTORO_RELAY_LOOPBACK", "1");
    return true;
}();

// The desktop program's side as its relay screen runs it for an interview: the relay forwards
// what the host captures.
struct InterviewRelayDesktop {
    InterviewRelayDesktop()
    {
        auto server = std::make_unique<PcRelayServer>(PcRelayServerSetup{
            .clock = &clock,
            .identity = [this] { return store.identity(); },
            .interfaces = {},
            .hostRules = {.loopbackAllowed = true},
            .codec = PcRelayCodec(),
            .preferredPort = 0,
        });
        service = std::make_unique<DesktopPcRelayService>(
            std::make_shared<MacDesktopAudioSource>(
                std::make_shared<ChannelDesktopAudioCaptureClient>(channels.appSide(), clock)),
            std::make_shared<ChannelDesktopScreenshotClient>(channels.appSide()), std::move(server), clock);
    }

    ~InterviewRelayDesktop() { test::runTask(service->dispose()); }

    InterviewRelayDesktop(const InterviewRelayDesktop&) = delete;
    InterviewRelayDesktop& operator=(const InterviewRelayDesktop&) = delete;

    test::VirtualClock clock;
    QTemporaryDir folder;
    PcRelayCertificateStore store{folder.filePath(u"relay"_qs)};
    LocalMessengerPair channels;
    test::ScriptedCaptureHost host{channels.hostSide()};
    std::unique_ptr<DesktopPcRelayService> service;
};

// The relay screen's QR code of `text`: black modules on white, 6 pixels each, in a white
// frame of 24.
QImage qrCodePicture(const QString& text)
{
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(text);
    if (!matrix)
        return {};
    constexpr int kModule = 6;
    constexpr int kFrame = 24;
    QImage picture(matrix->size() * kModule + 2 * kFrame, matrix->size() * kModule + 2 * kFrame, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < matrix->size(); ++row) {
        for (int column = 0; column < matrix->size(); ++column) {
            if (matrix->isDark(row, column))
                painter.fillRect(kFrame + column * kModule, kFrame + row * kModule, kModule, kModule, Qt::black);
        }
    }
    return picture;
}

// One framed audio message as the session socket received it.
struct ReceivedAudio {
    char source = 0;
    QByteArray payload;
};

std::optional<ReceivedAudio> framedAudio(const QByteArray& message)
{
    if (!message.startsWith("IAF1") || message.size() < InterviewAudioFrameCodec::kHeaderLength)
        return std::nullopt;
    return ReceivedAudio{.source = message.at(6), .payload = message.mid(InterviewAudioFrameCodec::kHeaderLength)};
}

class InterviewRelayWalkthroughTest : public testing::Test {
protected:
    InterviewRelayWalkthroughTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
        QObject::connect(&m_sandbox.sessions(), &sandbox::InterviewSessionServer::audioReceived, &m_sandbox.sessions(),
                         [this](const QByteArray& message) {
                             const QMutexLocker lock(&m_mutex);
                             m_audio.append(message);
                         });
    }

    ~InterviewRelayWalkthroughTest() override
    {
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    InterviewRelayWalkthroughTest(const InterviewRelayWalkthroughTest&) = delete;
    InterviewRelayWalkthroughTest& operator=(const InterviewRelayWalkthroughTest&) = delete;

    // Whether the page on top of everything is `name` and its transition has ended.
    [[nodiscard]] bool showsOnTop(const QString& name)
    {
        const RouteStack& pages = *m_app.router().rootStack();
        const auto* stack = m_app.view().rootObject()->findChild<QQuickItem*>(u"rootRouteStack"_qs);
        return pages.count() > 0 && pages.page(pages.count() - 1)->name() == name && stack
            && !stack->property("busy").toBool();
    }

    [[nodiscard]] bool click(const QString& name) { return test::clickShown(m_app.view(), name); }

    // The banners the app shows, as "title: message".
    void recordBanners()
    {
        auto& notifications = m_app.app().scope().get<FlashNotificationManager>();
        QObject::connect(&notifications, &FlashNotificationManager::bannerChanged, &notifications, [this, &notifications] {
            if (notifications.bannerShown())
                m_banners << notifications.bannerTitle() + u": "_qs + notifications.bannerMessage();
        });
    }

    // The phone's interview settings in advanced mode, loaded; none when they did not open.
    [[nodiscard]] CopilotViewModel* openAdvancedSettings()
    {
        InterviewSettingsRouteExtra advanced;
        advanced.interviewMode = InterviewCopilotSessionMode::doubleStream;
        Router& router = m_app.router();
        m_pushed.emplace_back(router.pushLocation(u"/copilot/interview/settings"_qs, QVariant::fromValue(advanced)));
        if (!m_app.waitForPath(u"/copilot/interview/settings"_qs))
            return nullptr;
        auto* settings = qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel());
        if (!settings)
            return nullptr;
        CopilotViewModel* viewModel = settings->viewModel();
        return test::eventually([&] { return !viewModel->load()->running(); }) ? viewModel : nullptr;
    }

    // 开始面试 until the session screen shows a connected session.
    [[nodiscard]] bool startInterview(CopilotViewModel& viewModel)
    {
        return click(u"interviewStartButton"_qs) && test::eventually(
                   [&] {
                       m_clock->advance(100ms);
                       return showsOnTop(u"InterviewScreen"_qs) && viewModel.isConnected();
                   },
                   10s);
    }

    // Whether the session socket received `payload` framed as coming from `source`.
    [[nodiscard]] bool received(InterviewAudioPacketSource source, const QByteArray& payload)
    {
        const char code = source == InterviewAudioPacketSource::system ? 1 : 2;
        const QMutexLocker lock(&m_mutex);
        return std::ranges::any_of(m_audio, [&](const QByteArray& message) {
            const std::optional<ReceivedAudio> audio = framedAudio(message);
            return audio && audio->source == code && audio->payload == payload;
        });
    }

    [[nodiscard]] bool logged(const QString& line)
    {
        const QMutexLocker lock(&m_mutex);
        return m_log.contains(line);
    }

    QMutex m_mutex;
    QStringList m_log;
    QStringList m_banners;
    QList<QByteArray> m_audio;
    sandbox::SandboxService m_sandbox{{.log = [this](const QString& line) {
        const QMutexLocker lock(&m_mutex);
        m_log << line;
    }}};
    InterviewRelayDesktop m_desktop;
    test::VirtualClock* m_clock = nullptr;
    test::RunningApp m_app;
    std::vector<QCoro::Task<QVariant>> m_pushed;
};

TEST_F(InterviewRelayWalkthroughTest, TheDesktopsAudioReachesTheSessionThroughThePairedRelay)
{
    ASSERT_FALSE(AppPlatform::current().capturesNativeAudio());
    ASSERT_TRUE(m_app.show({390, 844}));
    test::signInToSandbox(m_app.app().scope(), m_sandbox);
    Router& router = m_app.router();
    router.go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));

    // The desktop's relay screen: started, its address shown as a QR code.
    test::Collected<bool> phoneConnected(m_desktop.service->clientConnectedChanges());
    const auto started = test::runTask(m_desktop.service->start(true));
    ASSERT_TRUE(started.ok()) << started.failure()->toString().toStdString();
    EXPECT_TRUE(m_desktop.host.isCapturing());
    const QStringList read = decodeQrCodes(qrCodePicture(started.value().pairingAddress()));
    ASSERT_EQ(read.size(), 1);

    // The phone's settings in advanced mode, paired through the scanner.
    CopilotViewModel* opened = openAdvancedSettings();
    ASSERT_NE(opened, nullptr);
    CopilotViewModel& viewModel = *opened;
    const QQuickItem* card = m_app.view().contentItem()->findChild<QQuickItem*>(u"relayPairingCard"_qs);
    ASSERT_TRUE(card && card->isVisible());
    // The card is the last one: scrolled to, as the user does.
    QQuickItem* column = test::shownItem(m_app.view(), u"compactSettingsColumn"_qs);
    ASSERT_NE(column, nullptr);
    column->setProperty("contentY", column->property("contentHeight").toReal() - column->height());
    ASSERT_TRUE(click(u"scanPairingCodeButton"_qs));
    ASSERT_TRUE(test::eventually([&] { return showsOnTop(u"WrittenTestPairingScannerScreen"_qs); }, 10s));
    // This machine has no camera: the scanner offers the paste fallback, which takes what the
    // code holds.
    ASSERT_TRUE(click(u"written-test-pairing-camera-paste"_qs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return test::shownItem(m_app.view(), u"written-test-pairing-address-field"_qs); }));
    test::shownItem(m_app.view(), u"written-test-pairing-address-field"_qs)->setProperty("text", read.first());
    ASSERT_TRUE(click(u"written-test-pairing-address-submit"_qs));
    ASSERT_TRUE(test::eventually([&] { return showsOnTop(u"InterviewSettingsScreen"_qs); }, 10s));
    ASSERT_TRUE(viewModel.settings().interviewPairing());
    EXPECT_EQ(viewModel.settings().interviewPairing()->pairingAddress(), started.value().pairingAddress());

    // 开始面试: the relay and the session connect, and the session screen opens.
    recordBanners();
    ASSERT_TRUE(startInterview(viewModel));
    ASSERT_TRUE(test::eventually([&] { return !phoneConnected.values.empty(); }));
    EXPECT_EQ(phoneConnected.values, std::vector<bool>{true});

    // What the desktop host captures reaches the session socket, each source under its own label.
    const QByteArray system(640, '\x11');
    const QByteArray microphone(640, '\x22');
    m_desktop.host.sendFrame(u"system"_qs, system, 0);
    m_desktop.host.sendFrame(u"microphone"_qs, microphone, 0);
    EXPECT_TRUE(test::eventually([&] {
        return received(InterviewAudioPacketSource::system, system)
            && received(InterviewAudioPacketSource::microphone, microphone);
    }));
    EXPECT_FALSE(received(InterviewAudioPacketSource::microphone, system));
    EXPECT_FALSE(received(InterviewAudioPacketSource::system, microphone));

    // The relayed audio runs the sandbox's interview.
    qint64 sequence = 1;
    test::sendAudioForSteps(m_desktop.host, sequence, 3);
    CopilotSessionState& session = *viewModel.session();
    EXPECT_TRUE(test::eventually([&] { return session.speechToTextMessages()->rowCount() > 0; }, 10s));

    // 结束面试: the session and the relay close. The phone spent the code, so no phone can join
    // this run again: the desktop stops capturing.
    ASSERT_TRUE(click(u"compactStartOrEnd"_qs));
    ASSERT_TRUE(click(u"interviewEndConfirm"_qs));
    EXPECT_TRUE(test::eventually(
        [&] {
            m_clock->advance(100ms);
            return !viewModel.isConnected() && logged(u"session closed"_qs) && phoneConnected.values.size() == 2;
        },
        10s));
    EXPECT_EQ(phoneConnected.values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(test::eventually([&] { return !m_desktop.host.isCapturing(); }));
    EXPECT_TRUE(m_banners.isEmpty()) << m_banners.join(u'\n').toStdString();

    // 开始面试 again on the spent code: the banner asks for a new code, not for the network.
    router.pop();
    ASSERT_TRUE(test::eventually([&] { return showsOnTop(u"InterviewSettingsScreen"_qs); }, 10s));
    ASSERT_TRUE(click(u"interviewStartButton"_qs));
    ASSERT_TRUE(test::eventually([&] { return !m_banners.isEmpty(); }, 10s));
    EXPECT_EQ(m_banners, QStringList{u"网络错误: 配对地址已过期，请从电脑端复制新的配对地址。"_qs});
    EXPECT_FALSE(viewModel.isConnected());
}

// The desktop's 停止服务 during an interview ends the phone's session with the words for a
// relay that went away, not for data that could not be read.
TEST_F(InterviewRelayWalkthroughTest, TheDesktopStoppingItsRelayEndsThePhonesSessionAsADisconnection)
{
    ASSERT_TRUE(m_app.show({390, 844}));
    test::signInToSandbox(m_app.app().scope(), m_sandbox);
    Router& router = m_app.router();
    router.go(u"/"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    const auto started = test::runTask(m_desktop.service->start(true));
    ASSERT_TRUE(started.ok()) << started.failure()->toString().toStdString();

    CopilotViewModel* opened = openAdvancedSettings();
    ASSERT_NE(opened, nullptr);
    CopilotViewModel& viewModel = *opened;
    // Paired as the scanner pairs.
    ASSERT_TRUE(viewModel.settings().setInterviewPairingAddress(started.value().pairingAddress()).ok());
    recordBanners();
    ASSERT_TRUE(startInterview(viewModel));

    test::runTask(m_desktop.service->stop());
    ASSERT_TRUE(test::eventually(
        [&] {
            m_clock->advance(100ms);
            return !viewModel.isConnected() && !m_banners.isEmpty();
        },
        10s));
    EXPECT_EQ(m_banners, QStringList{u"网络错误: 手机音频连接已断开，请重新开始面试。"_qs});
}

} // namespace
} // namespace vantoro
