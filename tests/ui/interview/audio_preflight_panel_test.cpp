// The audio panel fed by the audio check over the scripted capture host: what each row shows
// as permissions, checks and sound come, its one button, the mode choice, and pictures of its
// states in each language and size.

#include "l10n/app_localizations.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/scripted_capture_host.h"
#include "support/virtual_clock.h"
#include "ui/interview/audio_preflight_rows.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/qml_window.h"
#include "ui/shots.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ScriptedCaptureHost;

// The panel as the interview settings feed it, the mode choice included.
const QString kPanelHost = uR"(
Rectangle {
    id: host
    required property CopilotAudioPreflight preflight
    property bool advanced: true
    color: Theme.pageBackground
    Flickable {
        anchors.fill: parent
        contentHeight: panel.height + 32
        AudioPreflightPanel {
            id: panel
            x: 16; y: 16
            width: host.width - 32
            permissionsReady: host.preflight.permissionsReady
            permissionsChecked: host.preflight.permissionsChecked
            includesSystemAudio: host.advanced
            systemPermissionGranted: host.preflight.screenCapturePermissionGranted
            microphonePermissionGranted: host.preflight.microphonePermissionGranted
            microphoneDevicePresent: host.preflight.microphoneDevicePresent
            isListening: host.preflight.isRunning
            systemSoundDetected: host.preflight.systemAudioDetected
            microphoneSoundDetected: host.preflight.microphoneAudioDetected
            systemLevel: host.preflight.systemAudioLevel
            microphoneLevel: host.preflight.microphoneAudioLevel
            errorText: host.preflight.message
            onRequestPermissions: host.preflight.requestPermissionsAndStart()
            onStartCheck: host.preflight.startCheck()
            modeSelector: Component {
                AudioCaptureModeSelector {
                    advanced: host.advanced
                    onChosen: advanced => host.advanced = advanced
                }
            }
        }
    }
}
)"_qs;

// Joins a real preflight and client to the scripted host through an in-process messenger pair. The
// members are built in declaration order, each from earlier ones, and destroyed in reverse, so the
// window and its QML go before the preflight they are bound to.
class AudioPreflightPanelTest : public testing::Test {
protected:
    // Tests call this first: until then there is no window and m_root is null. The language is
    // applied to the engine before the QML loads, and the preflight goes in as an initial property
    // because the host item declares it required.
    void open(QSize size = {1280, 832}, const QString& language = u"zh"_qs)
    {
        m_window.emplace(size);
        EXPECT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        m_root = m_window->load(kPanelHost, {{u"preflight"_qs, QVariant::fromValue(&m_preflight)}});
        ASSERT_NE(m_root, nullptr);
        m_window->settle();
    }
    // A missing or hidden item reads as "-", so a test can check absence with the same comparison
    // it uses for a text.
    [[nodiscard]] QString text(const QString& objectName) const
    {
        const QQuickItem* item = m_window->find(objectName);
        return item && item->isVisible() ? item->property("text").toString() : u"-"_qs;
    }
    // A row's chip and hint, or "-" when the row is hidden.
    [[nodiscard]] QString row(const QString& name) const
    {
        const QQuickItem* item = m_window->find(name);
        if (!item || !item->isVisible())
            return u"-"_qs;
        return text(name + u"ChipText"_qs) + u" / "_qs + text(name + u"Hint"_qs);
    }
    [[nodiscard]] bool advanced() const { return m_root->property("advanced").toBool(); }
    // Runs a permission check to its end and drops the answer. Tests call it after sendLevel, so
    // that the level has reached the preflight before the rows are read.
    void settleEvents() { static_cast<void>(test::runTask(m_client->checkPermissions())); }

    test::VirtualClock m_clock;
    LocalMessengerPair m_pair;
    ScriptedCaptureHost m_host{m_pair.hostSide()};
    std::shared_ptr<ChannelDesktopAudioCaptureClient> m_client
        = std::make_shared<ChannelDesktopAudioCaptureClient>(m_pair.appSide(), m_clock);
    // The mode is read from the QML root at each call, so a click on the mode choice reaches the
    // preflight too. Before the panel is loaded the answer is advanced, the same as the QML
    // default.
    CopilotAudioPreflight m_preflight{m_client, [this] {
                                          return m_root && !advanced() ? InterviewCaptureMode::automatic
                                                                       : InterviewCaptureMode::advanced;
                                      }};
    AppLocalizations m_texts;
    // Made in open(), since the size differs from test to test.
    std::optional<test::QmlWindow> m_window;
    QQuickItem* m_root = nullptr;
};

// One panel goes through the whole sequence, so each step starts from the state the step before
// left.
TEST_F(AudioPreflightPanelTest, RowsFollowThePermissionsTheCheckAndTheSound)
{
    open();
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"未检测 / 到这里后手动开启检测。"_qs);
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"未检测 / 到这里后手动开启检测。"_qs);
    EXPECT_EQ(text(u"audioPreflightButton"_qs), u"请求权限并检测"_qs);

    // Refused microphone without a device; then with one.
    m_host.permissions = ScriptedCaptureHost::permissionMap(true, false, false);
    // The flags set above stand for system sound allowed, microphone refused and no microphone
    // device.
    m_window->click(m_window->find(u"audioPreflightButton"_qs));
    // The click only starts asynchronous work. The message marks its end, and settling then lets
    // the bindings reach the items before they are read.
    ASSERT_TRUE(test::eventually([&] { return !m_preflight.message().isEmpty(); }));
    m_window->settle();
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"无设备 / 未检测到设备，请连接后重新检测。"_qs);
    EXPECT_EQ(text(u"audioPreflightError"_qs), u"未检测到麦克风设备，请连接麦克风后重新检测。"_qs);
    m_host.permissions = ScriptedCaptureHost::permissionMap(true, false, true);
    // Checked directly rather than through the button, so this only reads the permissions again.
    // The result is dropped because the rows show it.
    static_cast<void>(test::runTask(m_preflight.checkPermissions()));
    m_window->settle();
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"未授权 / 需要系统权限后才能检测。"_qs);
    // System sound is allowed here, but nothing is listening yet, so its row reads the same as
    // before the first check.
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"未检测 / 到这里后手动开启检测。"_qs);

    // Allowed: the request starts the check, which waits for sound with no button.
    m_host.permissions = ScriptedCaptureHost::permissionMap(true, true, true);
    m_window->click(m_window->find(u"audioPreflightButton"_qs));
    ASSERT_TRUE(test::eventually([&] { return m_preflight.isRunning(); }));
    m_window->settle();
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"等待声音 / 播放电脑声音以完成检测。"_qs);
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"等待声音 / 对麦克风说一句话以完成检测。"_qs);
    // The button is hidden while the check runs, which text() reports as "-".
    EXPECT_EQ(text(u"audioPreflightButton"_qs), u"-"_qs);
    EXPECT_EQ(text(u"audioPreflightListening"_qs), u"正在监听当前模式需要的音频。没有声音时音量条会保持静止。"_qs);

    // Only the system side gets a level, so the microphone row must go on waiting; this shows that
    // the two are tracked apart.
    m_host.sendLevel(u"system"_qs, 0.05, 0.2);
    settleEvents();
    m_window->settle();
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"已检测到 / 已在本轮检测中收到电脑声音。"_qs);
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"等待声音 / 对麦克风说一句话以完成检测。"_qs);

    // Detected stays after the check, and the button comes back ready to check.
    test::runTask(m_preflight.stop());
    m_window->settle();
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"已检测到 / 已在本轮检测中收到电脑声音。"_qs);
    // The microphone heard nothing, so once listening ends its row falls back to idle instead of
    // waiting on.
    EXPECT_EQ(row(u"audioPreflightMicrophone"_qs), u"未检测 / 到这里后手动开启检测。"_qs);
    EXPECT_EQ(text(u"audioPreflightButton"_qs), u"检测音频"_qs);
    // Read at the end, so that QML warnings from every state passed through above are covered.
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST_F(AudioPreflightPanelTest, TheModeChoiceHidesTheSystemRowAndStacksWhenNarrow)
{
    open();
    EXPECT_EQ(text(u"audioPreflightDescription"_qs), u"高级模式会同时检测电脑声音和麦克风。"_qs);
    // Items the mode selector's loader made are found through the item tree.
    const QList<QQuickItem*> advancedOptions = m_window->findAll(u"captureMode_advanced"_qs);
    const QList<QQuickItem*> automaticOptions = m_window->findAll(u"captureMode_automatic"_qs);
    // Exactly one of each is required before first() is used, which must not be called on an empty
    // list.
    ASSERT_EQ(advancedOptions.size(), 1);
    ASSERT_EQ(automaticOptions.size(), 1);
    const QQuickItem* advancedOption = advancedOptions.first();
    QQuickItem* automaticOption = automaticOptions.first();
    EXPECT_EQ(advancedOption->y(), automaticOption->y()); // side by side at this width

    // The click runs onChosen, which sets host.advanced. The panel's includesSystemAudio binding
    // and the preflight's mode callback both read that property.
    m_window->click(automaticOption);
    m_window->settle();
    EXPECT_FALSE(advanced());
    EXPECT_EQ(row(u"audioPreflightSystem"_qs), u"-"_qs);
    EXPECT_EQ(text(u"audioPreflightDescription"_qs), u"自动模式只检测系统麦克风。"_qs);

    // The same two items are measured again after the resize: at 390 wide the advanced option lies
    // above the automatic one instead of level with it.
    m_window->resize({390, 844});
    m_window->settle();
    EXPECT_LT(advancedOption->y(), automaticOption->y());
    EXPECT_EQ(m_window->warnings(), QStringList());
}

TEST(AudioPreflightRulesTest, StatusesTakeTheFirstMatchingLine)
{
    using S = AudioPreflightStatus;
    struct Case {
        bool checked, granted, present, listening, detected;
        S status;
    };
    // The rows fix the precedence: unchecked wins over everything, a missing device over a missing
    // permission, a missing permission over detected sound, and detected over waiting. Row {true,
    // false, true, true, true} has sound and is listening, yet still needs permission.
    const Case cases[] = {
        {false, true, true, true, true, S::idle},
        {true, true, true, true, true, S::detected},
        {true, true, true, false, true, S::detected},
        {true, true, true, true, false, S::waitingForSound},
        {true, true, true, false, false, S::idle},
        {true, false, true, true, true, S::needsPermission},
        {true, false, false, false, false, S::deviceMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checked << c.granted << c.present << c.listening << c.detected);
        EXPECT_EQ(AudioPreflightRules::status(c.checked, c.granted, c.present, c.listening, c.detected), c.status);
    }
    // The computer's sound has no device to miss.
    EXPECT_EQ(AudioPreflightRules::row(true, true, false, false, false, false).status, S::needsPermission);
    // The first flag of row() tells the computer's sound from the microphone; the other five
    // follow the order of status(). Here checked is false, which gives the idle look.
    const AudioPreflightRow idle = AudioPreflightRules::row(false, false, true, false, false, false);
    // QColor::name() leaves out the alpha channel, so one joined string compares the three colours
    // but says nothing of transparency.
    EXPECT_EQ(idle.chipTextColor.name() + idle.chipBackground.name() + idle.chipBorder.name(),
              u"#736c64#fbf9f6#ece7e1"_qs);
    // A detected microphone row has a fully transparent border, which only the alpha value can
    // show.
    EXPECT_EQ(AudioPreflightRules::row(false, true, true, true, true, true).chipBorder.alpha(), 0);
}

TEST(AudioPreflightRulesTest, TheMeterFillsToTheLevelAndKeepsItsMarkerInside)
{
    struct Case {
        double level;
        bool active;
        double fill;
        double marker;
    };
    // For a track of 200 the level is held to 0..1 and multiplied by the width, so 0.5 fills 100
    // and 1.7 fills 200. The marker sits 1 before the end of the fill and is held to 0..198: 100
    // gives 99, 200 gives 198 rather than 199, and 0.8 gives 0 rather than -0.2. An inactive meter
    // stays at zero whatever its level.
    const Case cases[] = {
        {0.5, true, 100, 99},  {1.7, true, 200, 198}, {-0.3, true, 0, 0},
        {0.004, true, 0.8, 0}, {0.8, false, 0, 0},    {1.0, true, 200, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << ' ' << c.active);
        const AudioMeterGeometry meter = AudioPreflightRules::meter(c.level, c.active, 200);
        EXPECT_DOUBLE_EQ(meter.fillWidth, c.fill);
        EXPECT_DOUBLE_EQ(meter.markerX, c.marker);
    }
}

class AudioPreflightPanelShotsTest : public AudioPreflightPanelTest, public testing::WithParamInterface<test::Shot> { };

// Brings the panel into the state its scene names, waits until the meters are still and takes the
// picture. The unchecked scene matches no branch and is drawn as opened.
TEST_P(AudioPreflightPanelShotsTest, RendersEachStateWithoutWarnings)
{
    const test::Shot shot = GetParam();
    // Set before the request further down, which is what reads these permissions for the scene.
    if (shot.scene == u"noDevice")
        m_host.permissions = ScriptedCaptureHost::permissionMap(false, false, false);
    open(shot.size, shot.language);
    // value(0) gives null for an empty list, where first() must not be called.
    if (shot.scene == u"automatic")
        m_window->click(m_window->findAll(u"captureMode_automatic"_qs).value(0));
    if (shot.scene == u"noDevice")
        static_cast<void>(test::runTask(m_preflight.requestPermissions()));
    if (shot.scene == u"listening" || shot.scene == u"detected") {
        // The check has to be running before levels are sent. The listening scene sends the
        // microphone level alone; the detected one adds the system level and then stops, so its
        // picture shows the panel after a check.
        ASSERT_TRUE(test::runTask(m_preflight.start()).ok());
        m_host.sendLevel(u"microphone"_qs, 0.03, 0.1);
        if (shot.scene == u"detected")
            m_host.sendLevel(u"system"_qs, 0.02, 0.3);
        // The levels must have arrived before stop() ends the check and before the meter targets
        // are worked out below.
        settleEvents();
        if (shot.scene == u"detected")
            test::runTask(m_preflight.stop());
    }
    // The meters glide to their levels before the picture.
    for (const QString& name : {u"audioPreflightSystemMeter"_qs, u"audioPreflightMicrophoneMeter"_qs}) {
        const QQuickItem* meter = m_window->find(name);
        ASSERT_NE(meter, nullptr);
        // The target comes from the same rule the panel's geometry follows, using the level the
        // preflight holds now; the object name decides which of the two levels that is.
        const double target = AudioPreflightRules::meter(name.contains(u"System") ? m_preflight.systemAudioLevel()
                                                                                  : m_preflight.microphoneAudioLevel(),
                                                         true, meter->width())
                                  .value;
        // qFuzzyCompare is relative and does not work against zero, so both sides are raised by 1.
        // A silent meter then compares 1 with 1.
        ASSERT_TRUE(
            test::eventually([&] { return qFuzzyCompare(1 + meter->property("shown").toDouble(), 1 + target); }));
    }
    m_window->settle();
    const QImage image = m_window->grab();
    // The image is measured in device pixels: at a ratio of 2, a 390 by 844 window gives 780 by
    // 1688, so it is divided back before comparing.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), shot.size);
    EXPECT_EQ(m_window->warnings(), QStringList());
    // The checks above do not end the test when they fail, so the picture is kept in that case too
    // and can be looked at.
    test::keepPicture(image, u"audio-preflight-"_qs + test::shotFileName(shot));
}

// These names must match the ones the test above compares with. A name it does not know would pass
// through every branch and be drawn like the unchecked scene.
std::vector<test::Shot> panelShots()
{
    return test::everyShotOf({u"unchecked"_qs, u"noDevice"_qs, u"listening"_qs, u"detected"_qs, u"automatic"_qs});
}

INSTANTIATE_TEST_SUITE_P(Shots, AudioPreflightPanelShotsTest, testing::ValuesIn(panelShots()), test::shotName);

} // namespace
} // namespace vantoro
